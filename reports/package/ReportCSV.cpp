/*
 * Turns report rows into CSV lines. WriteCSVRows adapts a row producer to the host's checked piece
 * writer: each row is formatted into one reused buffer and put as a piece. WriteReportCSV supplies
 * the session report's walk, through CSVReportOutput, as that producer. The first failure, from
 * the file or the rows, ends the writing, and its reason is passed out.
 */
#include "reports/package/ReportCSV.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"
#include "reports/XMLReport.h"
#include "reports/package/CSVReportOutput.h"

namespace {

// Appends the row as one line: every cell quoted, double quotes turned into "'", line breaks
// dropped.
void appendCSVLine(const ReportRow& row, std::string& line)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The first cell opens with a bare quote and later ones with a comma before it. The row
        // {a"b, c<LF>d} gives "a'b","cd" and a line feed; an empty row gives only the line feed.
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

}  // namespace

bool WriteCSVRows(const ProduceReportRows& produceRows, const std::string& csvPath,
                  std::string& error, std::string& rowsError)
{
    const host::ProduceCheckedPieces produce = [&](const host::PutFilePiece& put,
                                                   std::string& reason) {
        // One buffer is reused for every row, cleared before each one.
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
        // A refusal by the sink is the file's failure, not the rows', so `rowsError` stays
        // untouched then.
        if (!produceRows(writeRow, rowError, sinkFailed)) {
            if (!sinkFailed) {
                rowsError = rowError;
            }
            // When the sink failed, its reason goes to the writer; otherwise the writer gets a
            // fixed text.
            reason = sinkFailed ? rowError : "the rows cannot be made";
            return false;
        }
        return true;
    };
    return host::WriteWholeFileInCheckedPieces(csvPath, produce, error) == kSuccess;
}

std::int32_t ReportCSVNotWritten(const std::string& problem)
{
    (void)TraceLog::instance().write(kTraceLevelError, "CSV: %s", problem.c_str());
    host::ReportFileProblem("the CSV file is not written: " + problem);
    return 1;
}

std::int32_t WriteReportCSV(std::uint64_t reportOptions, const std::string& csvPath)
{
    // The walk cannot fail; only the sink can.
    const ProduceReportRows walkRows = [&](const ReportRowSink& sink, std::string& error,
                                           bool& sinkFailed) {
        CSVReportOutput output(sink);
        WalkSessionReport(reportOptions, output);
        // Only a sink refusal can fail the walk, so the error is always the sink's reason.
        sinkFailed = output.hasSinkFailed();
        error = output.sinkReason();
        return !sinkFailed;
    };
    // Never filled, because the walk fails only through the sink.
    std::string unused;
    std::string error;
    if (!WriteCSVRows(walkRows, csvPath, error, unused)) {
        return ReportCSVNotWritten(error);
    }
    return 0;
}
