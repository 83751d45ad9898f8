/*
 * Writes the XML report of the session's data to a file, and walks the same report for other
 * outputs. Both build an IDEngineContena from the session's data manager and the report option
 * word. WriteXMLReport opens the file first, runs the XML engine inside the file's write, then
 * warns through the host when characters were replaced. Each failure goes through
 * reportNotWritten, which logs, reports to the host and answers 1.
 */
#include "reports/XMLReport.h"

#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "reports/XMLCharacters.h"
#include "reports/package/VLOutputPackageSettings.h"
#include "reports/rpt/ExportXMLEngine.h"
#include "reports/rpt/Exporter.h"
#include "reports/rpt/IDEngineContena.h"
#include "reports/rpt/ManagedTraceVisitor.h"

// The trace log and the host's problems say why: the package has no alert of its own.
static std::int32_t reportNotWritten(const std::string& error)
{
    (void)TraceLog::instance().write(kTraceLevelError, "XML report: %s", error.c_str());
    host::ReportFileProblem("the XML report is not written: " + error);
    return 1;
}

// The session's current data; null without one.
static TF::DataManager* sessionDataManager()
{
    // Without the workspace interface the data manager is null, and it is handed to the contena as
    // is.
    InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
    return data ? data->GetDataManager() : nullptr;
}

std::int32_t WriteXMLReport(const VLOutputPackageSettings& settings, const std::string& path)
{
    rpt::IDEngineContena contena(sessionDataManager(), settings.reportOptions);
    rpt::OutputFileProvider file(path);
    if (!file.open()) {
        return reportNotWritten(file.getError());
    }
    rpt::ExportXMLEngine engine(&contena, &file);
    std::int32_t result = 0;
    // The engine runs inside the write callback and its result is kept aside, so a failed write
    // answers 1 whatever the engine returned, and a successful one answers the engine's result.
    if (!file.write([&] { result = engine.run(); })) {
        return reportNotWritten(file.getError());
    }
    // Replaced characters only raise a host problem: the file stays written and the engine's
    // result is still returned.
    if (file.getReplacedCharacterCount() > 0) {
        host::ReportFileProblem("XML report: " +
                                DescribeReplacedCharacters(path, file.getReplacedCharacterCount()));
    }
    return result;
}

void WalkSessionReport(std::uint64_t reportOptions, rpt::ReportOutput& output)
{
    rpt::IDEngineContena contena(sessionDataManager(), reportOptions);
    rpt::WalkReport(contena, output);
}
