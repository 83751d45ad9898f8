/*
 * Converts a written XML report into the CSV table. WriteCSVRows gets a producer that streams the
 * report's rows through ReadReportRows, and the report is deleted only once the table is written.
 */
#include "tests/reports/package/ReportToCSV.h"

#include "host/core/files/WholeFile.h"
#include "reports/package/ReportCSV.h"
#include "tests/reports/package/ReportRowReader.h"

#include <cstdio>

std::int32_t ConvertReportToCSV(const std::string& reportPath, const std::string& csvPath)
{
    // A report that is not there fails before the CSV file is touched.
    if (const std::string why = host::DescribeNotRegularFile(reportPath); !why.empty()) {
        return ReportCSVNotWritten("cannot read the report " + why);
    }
    const ProduceReportRows readRows = [&](const ReportRowSink& sink, std::string& error,
                                           bool& sinkFailed) {
        return ReadReportRows(reportPath, sink, error, sinkFailed);
    };
    std::string reportError;
    std::string error;
    if (!WriteCSVRows(readRows, csvPath, error, reportError)) {
        // A non-empty reportError means the report itself could not be read; otherwise error tells
        // what went wrong on the CSV side.
        return ReportCSVNotWritten(reportError.empty() ? error
                                                       : "cannot read the report " + reportError);
    }
    std::remove(reportPath.c_str());
    return 0;
}
