#include "reports/package/PackageSteps.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/IK2ServiceRegistry.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionUtils.h"
#include "host/services/export/IExportProvider.h"
#include "host/ui/tools/ILayoutUIUtils.h"
#include "reports/package/HeldWriterProblems.h"
#include "reports/package/ZipArchive.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

// Exports run without asking the user anything.
constexpr int32 kSuppressUserInterface = 2;

// The trace log and the host's problems say why, once: a host that takes the trace log among its
// problems has the line there already. The package has no alert of its own. `reason` is the
// system's, when one is known.
static std::int32_t logFailure(const std::string& what, const std::string& path,
                               const std::string& reason = std::string())
{
    const std::string because = reason.empty() ? std::string() : ": " + reason;
    (void)TraceLog::instance().write(kTraceLevelError, "package: %s \"%s\"%s", what.c_str(),
                                     path.c_str(), because.c_str());
    if (!host::HostEnvironment::GetActiveSettings().mReportTraceLog) {
        host::ReportFileProblem("package: " + what + " \"" + path + "\"" + because);
    }
    return 1;
}

std::int32_t ExportFrontDocument(const std::string& format, const std::string& path,
                                 const std::string& namedPath)
{
    const std::string& named = namedPath.empty() ? path : namedPath;
    InterfacePtr<ILayoutUIUtils> layoutUtils(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDocument* document = layoutUtils ? layoutUtils->GetFrontDocument() : nullptr;
    if (!document) {
        return logFailure("no front document to export to", named);
    }
    InterfacePtr<ISelectionUtils> selectionUtils(UtilsBoss::QueryUtils<ISelectionUtils>());
    IPMUnknown* target = selectionUtils ? selectionUtils->GetActiveSelection() : nullptr;
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
    const int32 count = registry ? registry->GetServiceProviderCount(kExportProviderService) : 0;
    const PMString formatName(format);
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IK2ServiceProvider> provider(
            registry->QueryNthServiceProvider(kExportProviderService, i));
        InterfacePtr<IExportProvider> exporter(provider, UseDefaultIID());
        if (!exporter || !exporter->CanExportThisFormat(document, target, formatName)) {
            continue;
        }
        // Written elsewhere than the file the user asked for (the scratch folder of a package
        // that is zipped): the writer's problem with that file is told as the step's reason.
        std::optional<HeldWriterProblems> held;
        if (named != path) {
            held.emplace();
        }
        const ErrorCode result = exporter->ExportToFile(IDFile::FromPOSIXPath(path), document,
                                                        target, formatName, kSuppressUserInterface);
        const std::string reason = held ? held->TakeReasonOfWriting(path) : std::string();
        held.reset();
        std::error_code error;
        if (result != kSuccess || !std::filesystem::is_regular_file(path, error)) {
            return logFailure("the " + format + " export failed for", named, reason);
        }
        return 0;
    }
    return logFailure("no provider can export " + format + " to", named);
}

// The entries of the folder that do not begin with ".", as full paths in name order.
static bool listEntries(const std::string& folder, std::vector<std::string>& entries)
{
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.') {
            names.push_back(name);
        }
    }
    if (error) {
        return false;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        entries.push_back(folder + "/" + name);
    }
    return true;
}

// The regular files among `entries`: what the archive takes. Anything else stays in the folder.
static std::vector<std::string> regularFilesAmong(const std::vector<std::string>& entries)
{
    std::vector<std::string> files;
    for (const std::string& entry : entries) {
        if (host::IsRegularFile(entry)) {
            files.push_back(entry);
        }
    }
    return files;
}

std::int32_t ZipStampFolder(const std::string& stampFolder, const std::string& archivePath)
{
    std::vector<std::string> entries;
    if (!listEntries(stampFolder, entries)) {
        return logFailure("cannot read the folder", stampFolder);
    }
    const std::vector<std::string> files = regularFilesAmong(entries);
    std::string archive;
    std::string reason;
    if (!BuildZipArchive(files, archive, reason)) {
        return logFailure("the archive is not made: " + reason + "; it is not written to",
                          archivePath);
    }
    std::string error;
    if (host::WriteWholeFile(archivePath, archive, error) != kSuccess) {
        return logFailure("the archive is not written: " + error + ";", archivePath);
    }
    // In the archive now, and only now: a failure above leaves every file where it was.
    for (const std::string& file : files) {
        std::error_code notRemoved;
        if (!std::filesystem::remove(file, notRemoved) && notRemoved) {
            return logFailure("cannot remove the archived file", file);
        }
    }
    return 0;
}
