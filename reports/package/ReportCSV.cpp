#include "reports/package/ReportCSV.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"
#include "reports/XMLReport.h"
#include "reports/package/CSVReportOutput.h"
#include "reports/package/ReportRowReader.h"

#include <cstdio>
#include <functional>

namespace {

// Appends the row as one line: every cell quoted, double quotes turned into "'", line breaks
// dropped.
void appendCSVLine(const ReportRow& row, std::string& line)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        line += i == 0 ? "\"" : ",\"";
        for (const char c : row[i]) {
            if (c != '\n' && c != '\r') {
                line += c == '"' ? '\'' : c;
            }
        }
        line += '"';
    }
    line += '\n';
}

// Hands rows to the sink; false, with its reason, when they cannot all be made. `sinkFailed`
// says when the sink refused one (then the reason is the sink's).
using ProduceRows =
    std::function<bool(const ReportRowSink& sink, std::string& error, bool& sinkFailed)>;

// Writes the CSV file at `csvPath` through the host's whole-file writer, each row handed to it
// as it is made: a temporary file beside the target, replacing it once every row is written.
// `sourceError` is set when the rows, not the file, failed.
bool writeCSVFile(const ProduceRows& produceRows, const std::string& csvPath, std::string& error,
                  std::string& sourceError)
{
    const host::ProduceCheckedPieces produce = [&](const host::PutFilePiece& put,
                                                   std::string& reason) {
        std::string line;
        const ReportRowSink writeRow = [&](const ReportRow& row, std::string& why) {
            line.clear();
            appendCSVLine(row, line);
            if (!put(line)) {
                // The writer keeps the file's own reason; this one only ends the rows.
                why = "the file cannot be written";
                return false;
            }
            return true;
        };
        bool sinkFailed = false;
        std::string rowError;
        if (!produceRows(writeRow, rowError, sinkFailed)) {
            if (!sinkFailed) {
                sourceError = rowError;
            }
            reason = sinkFailed ? rowError : "the rows cannot be made";
            return false;
        }
        return true;
    };
    return host::WriteWholeFileInCheckedPieces(csvPath, produce, error) == kSuccess;
}

// The trace log and the host's problems say why: the package has no alert of its own.
std::int32_t fail(const std::string& problem)
{
    (void)TraceLog::instance().write(kTraceLevelError, "CSV: %s", problem.c_str());
    host::ReportFileProblem("the CSV file is not written: " + problem);
    return 1;
}

}  // namespace

std::int32_t ConvertReportToCSV(const std::string& reportPath, const std::string& csvPath)
{
    // A report that is not there fails before the CSV file is touched.
    if (const std::string why = host::DescribeNotRegularFile(reportPath); !why.empty()) {
        return fail("cannot read the report " + why);
    }
    const ProduceRows readRows = [&](const ReportRowSink& sink, std::string& error,
                                     bool& sinkFailed) {
        return ReadReportRows(reportPath, sink, error, sinkFailed);
    };
    std::string reportError;
    std::string error;
    if (!writeCSVFile(readRows, csvPath, error, reportError)) {
        return fail(reportError.empty() ? error : "cannot read the report " + reportError);
    }
    std::remove(reportPath.c_str());
    return 0;
}

std::int32_t WriteReportCSV(std::uint64_t reportOptions, const std::string& csvPath)
{
    // The walk cannot fail; only the sink can.
    const ProduceRows walkRows = [&](const ReportRowSink& sink, std::string& error,
                                     bool& sinkFailed) {
        CSVReportOutput output(sink);
        WalkSessionReport(reportOptions, output);
        sinkFailed = output.hasSinkFailed();
        error = output.sinkReason();
        return !sinkFailed;
    };
    std::string unused;
    std::string error;
    if (!writeCSVFile(walkRows, csvPath, error, unused)) {
        return fail(error);
    }
    return 0;
}
