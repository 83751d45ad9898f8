#include "reports/package/ReportCSV.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"
#include "reports/package/ReportRowReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct CSVFileClose {
    void operator()(std::FILE* file) const { (void)std::fclose(file); }
};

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

// Writes the report's rows into the file at `path` as they are read. `reportError` is set when
// the report, not the file, failed.
bool writeRows(const std::string& reportPath, const std::string& path, std::string& reason,
               std::string& reportError)
{
    std::unique_ptr<std::FILE, CSVFileClose> file(std::fopen(path.c_str(), "wb"));
    if (file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    std::string line;
    const ReportRowSink writeRow = [&](const ReportRow& row, std::string& why) {
        line.clear();
        appendCSVLine(row, line);
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size()) {
            why = std::strerror(errno);
            return false;
        }
        return true;
    };
    bool sinkFailed = false;
    std::string error;
    if (!ReadReportRows(reportPath, writeRow, error, sinkFailed)) {
        if (sinkFailed) {
            reason = error;
        } else {
            reportError = error;
            reason = "the report cannot be read";
        }
        return false;
    }
    if (std::fclose(file.release()) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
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
    std::string reportError;
    std::string error;
    const host::ProduceFile produce = [&](const std::string& temporaryPath, std::string& reason) {
        return writeRows(reportPath, temporaryPath, reason, reportError);
    };
    if (host::WriteWholeFileWith(csvPath, produce, error) != kSuccess) {
        return fail(reportError.empty() ? error : "cannot read the report " + reportError);
    }
    std::remove(reportPath.c_str());
    return 0;
}
