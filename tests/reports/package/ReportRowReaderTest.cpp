/*
 * Checks ReadReportRows on report texts written into a temporary folder. The fixture's Read writes
 * the text and reads it back through a sink that records each row as its cells joined with "|",
 * and it can make that sink refuse a row. The tests hold three things: records come out before a
 * later XML fault, a malformed or missing file yields an error naming the file with expat's line,
 * column and description, and a refusing sink stops the reading with its own reason.
 */
#include "tests/reports/package/ReportRowReader.h"

#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ReportRowReaderTest : public ::testing::Test {
protected:
    // Reads the report text; each row the sink takes is recorded as "cell|cell|...".
    bool Read(const std::string& report, std::string& error, bool& sinkFailed, int refuseAtRow = -1)
    {
        WriteTestFile(reportPath(), report);
        return ReadReportRows(
            reportPath(),
            [&](const ReportRow& row, std::string& reason) {
                // refuseAtRow counts the rows already taken. With 1, the first row is recorded and
                // the second is refused, since mRows holds one row when it arrives. The default -1
                // never equals a size, so nothing is refused.
                if (static_cast<int>(mRows.size()) == refuseAtRow) {
                    reason = "disk full";
                    return false;
                }
                std::string joined;
                for (const std::string& cell : row) {
                    // Cells are joined with no leading separator, so a row of "A" and an empty
                    // cell becomes "A|".
                    joined += (joined.empty() ? "" : "|") + cell;
                }
                mRows.push_back(joined);
                return true;
            },
            error, sinkFailed);
    }
    std::string reportPath() const { return mFolder.Path() + "/report.xml"; }

    host::TemporaryFolder mFolder;
    std::vector<std::string> mRows;
};

const std::string kTwoRecords = "<edition><format-def/><sale-items>"
                                "<sale-item item-id=\"A\"><property name=\"t\"/></sale-item>"
                                "<sale-item item-id=\"B\"><property name=\"t\"/></sale-item>"
                                "</sale-items>";

TEST_F(ReportRowReaderTest, HandsOutEachRecordAsItEndsBeforeTheFileIsReadToItsEnd)
{
    std::string error;
    bool sinkFailed = false;
    // The records come before the fault, so they were handed out while the file was read (the
    // header's pass ends with the format definition, before them).
    EXPECT_FALSE(Read(kTwoRecords + "</other>", error, sinkFailed));
    EXPECT_EQ(mRows, (std::vector<std::string>{"A|", "B|"}));
    EXPECT_FALSE(sinkFailed);
    EXPECT_EQ(error, "\"" + reportPath() + "\": line 1, column 160: mismatched tag");
}

TEST_F(ReportRowReaderTest, MalformedOrMissingReportsNameTheFile)
{
    const struct {
        const char* name;
        std::string report;
        std::string error;
    } rows[] = {
        {"empty file", "", "line 1, column 1: no element found"},
        {"unclosed", "<edition><sale-items>", "line 1, column 22: no element found"},
        {"second root", "<edition/><edition/>", "line 1, column 11: junk after document element"},
        {"repeated attribute", "<edition a=\"1\" a=\"2\"/>",
         "line 1, column 16: duplicate attribute"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        bool sinkFailed = false;
        EXPECT_FALSE(Read(row.report, error, sinkFailed));
        // Columns count bytes from 1. The second root starts after the 10 bytes of "<edition/>",
        // at column 11, and the repeated attribute starts after 15 bytes, at column 16.
        EXPECT_EQ(error, "\"" + reportPath() + "\": " + row.error);
        EXPECT_FALSE(sinkFailed);
    }
    std::string error;
    bool sinkFailed = false;
    EXPECT_FALSE(ReadReportRows(
        mFolder.Path() + "/missing.xml", [](const ReportRow&, std::string&) { return true; }, error,
        sinkFailed));
    // Only the quoted path is checked, since the reason after it is not fixed by this test.
    EXPECT_NE(error.find("\"" + mFolder.Path() + "/missing.xml\""), std::string::npos) << error;
}

TEST_F(ReportRowReaderTest, ASinkThatRefusesEndsTheReadingWithItsReason)
{
    std::string error;
    bool sinkFailed = false;
    EXPECT_FALSE(Read(kTwoRecords + "</edition>", error, sinkFailed, /*refuseAtRow=*/1));
    EXPECT_EQ(mRows, (std::vector<std::string>{"A|"}));
    EXPECT_TRUE(sinkFailed);
    EXPECT_EQ(error, "disk full");
}

}  // namespace
