#include "reports/package/OutputPackage.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/SavingInProgress.h"
#include "host/services/system/IHostClock.h"
#include "reports/XMLReport.h"
#include "reports/package/OutputPaths.h"
#include "reports/package/PackageSteps.h"
#include "reports/package/ReportCSV.h"

#include <exception>
#include <new>
#include <optional>

using Settings = VLOutputPackageSettings;

static std::int32_t logFailure(const std::string& what)
{
    (void)TraceLog::instance().write(kTraceLevelError, "package: %s", what.c_str());
    return 1;
}

// The CSV table is made from the walk of the report it would be converted from, with the
// package's options: nothing of that report is written.
static std::int32_t writeCSV(const Settings& settings, const std::string& csvPath)
{
    std::uint64_t options = settings.reportOptions;
    if (settings.isOn(Settings::kCSVAllData)) {
        options |= rpt::kAllDataOption;
    }
    // The table takes no places: the report it is made from goes without its page model.
    options &= ~rpt::kPagesBit;
    return WriteReportCSV(options, csvPath);
}

static std::int32_t writePackage(const Settings& settings, const std::string& folder,
                                 const std::string& name)
{
    if (!IsOutputBaseName(name)) {
        return logFailure("\"" + name + "\" is not a file name");
    }
    // With no step chosen the package is not done (result 1); the log says why, so that the
    // failure is never told without its cause.
    const bool writesSomething =
        settings.isOn(Settings::kWriteXMLReport) || settings.isOn(Settings::kWriteCSV) ||
        settings.isOn(Settings::kExportPDF) || settings.isOn(Settings::kExportJPEG) ||
        settings.isOn(Settings::kMakeZip);
    if (!writesSomething) {
        return logFailure(std::string("nothing to write: no file is chosen") +
                          (settings.isOn(Settings::kCSVAllData)
                               ? " (all data only changes what the CSV file holds: choose it too)"
                               : ""));
    }
    const bool zips = settings.isOn(Settings::kMakeZip);
    StampFolder stamp;
    if (zips) {
        std::string error;
        if (!stamp.Make(host::CurrentTime(), error)) {
            return logFailure(error);
        }
    }
    const std::string base = zips ? stamp.GetPath() : folder;
    const auto pathOf = [&](const char* extension) {
        return *JoinOutputPath(base, name, extension);
    };
    // What the user asked for: the archive, when the files go into it. The files made for it
    // are named as the archive when an interruption leaves it not saved.
    const std::string archivePath = zips ? *JoinOutputPath(folder, name, ".zip") : std::string();
    std::optional<host::SavingInProgress> archiveSaving;
    std::optional<host::SavingInProgress::ShownAs> shownAsArchive;
    if (zips) {
        archiveSaving.emplace(archivePath);
        shownAsArchive.emplace(archivePath);
    }
    std::int32_t result = 1;
    if (settings.isOn(Settings::kWriteXMLReport)) {
        if ((result = WriteXMLReport(settings, pathOf(".xml"))) != 0) {
            return result;
        }
    }
    if (settings.isOn(Settings::kWriteCSV)) {
        if ((result = writeCSV(settings, pathOf(".csv"))) != 0) {
            return result;
        }
    }
    if (settings.isOn(Settings::kExportPDF)) {
        if ((result = ExportFrontDocument(kPDFExportFormat, pathOf(".pdf"), archivePath)) != 0) {
            return result;
        }
    }
    if (settings.isOn(Settings::kExportJPEG)) {
        if ((result = ExportFrontDocument(kJPEGExportFormat, pathOf(".jpg"), archivePath)) != 0) {
            return result;
        }
    }
    if (zips) {
        result = ZipStampFolder(stamp.GetPath(), archivePath);
    }
    return result;
}

std::int32_t WriteOutputPackage(const Settings& settings, const std::string& folder,
                                const std::string& name)
{
    try {
        return writePackage(settings, folder, name);
    } catch (const std::bad_alloc&) {
        // Said as a user can act on it, with the files (or the archive) it left not saved.
        std::string said = "out of memory";
        for (const std::string& notSaved : host::SavingInProgress::TakeAbandoned()) {
            said += "; \"" + notSaved + "\" is not saved";
        }
        return logFailure(said);
    } catch (const std::exception& error) {
        return logFailure(error.what());
    }
}
