// A character XML 1.0 cannot hold, typed into a placed field's text: the package's XML report and
// the Excel report are still files every reader reads (Python's ElementTree, openpyxl), the
// character written as U+FFFD, and a warning names each file it was replaced in.

#include "host/testkit/TemporaryFolder.h"
#include "tests/reports/StandardReaders.h"
#include "tests/reports/excel/WorkbookDump.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <string>

TEST(ReportCharacters, ACharacterXMLCannotHoldIsWrittenAsTheReplacementCharacterAndWarned)
{
    struct Row {
        const char* name;
        const char* typed;
    };
    const Row rows[] = {
        {"U+FFFE", "\xEF\xBF\xBE"},
        {"U+FFFF", "\xEF\xBF\xBF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder for each row, so the profile, reports and output of one character never
        // affect the other's checks.
        const host::TemporaryFolder folder;
        runnertest::WriteFile(folder.Path() + "/data.xml", R"(<edition version="2.1">
  <sale-items name="S"><sale-item item-id="A" item-name="Chair" format-ref="item">
    <property name="price" value="12"/></sale-item></sale-items>
  <format-def><form id="item" name="Item"><field id="price" seq="1" name="Price"/></form>
  </format-def>
</edition>
)");
        // The price's text "12" becomes "1" and the character.
        runnertest::WriteFile(folder.Path() + "/script.vls",
                              std::string("session-data data.xml\n"
                                          "new\n"
                                          "text-frame a 36 36 300 60\n"
                                          "insert-fields a 0 //S/A/price\n"
                                          "replace a 2 1 ") +
                                  row.typed +
                                  "\n"
                                  "check-document\n"
                                  "excel-report S report.xlsx\n"
                                  "output-package package p xml\n");
        const std::string output = folder.Path() + "/output.txt";
        runnertest::Runner runner(
            folder.Path(), output,
            {"run", folder.Path() + "/script.vls", "--profile", folder.Path() + "/profile"});
        // The printed output rides along with the failure, so a non-zero status shows what the
        // runner said before it ended.
        EXPECT_EQ(runner.Wait(), 0) << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);

        // The package's XML is read back by a standard reader and not by the runner, so the test
        // proves that an outside parser accepts the file.
        const std::string report = ReadReportWithPython(folder.Path() + "/package/p.xml");
        EXPECT_NE(report.find("property A price \"1\xEF\xBF\xBD\"\n"), std::string::npos) << report;
        // "1 character(s)" because the one edited price appears once in the package's XML report;
        // the Excel report below gets its own warning with its own count.
        EXPECT_NE(printed.find("warning: XML report: \"" + folder.Path() +
                               "/package/p.xml\": 1 character(s) XML cannot hold (such as U+FFFE "
                               "or U+FFFF) written as U+FFFD\n"),
                  std::string::npos)
            << printed;
        EXPECT_NE(printed.find("warning: Excel difference report: \"" + folder.Path() +
                               "/report.xlsx\": 1 character(s) XML cannot hold (such as U+FFFE "
                               "or U+FFFF) written as U+FFFD\n"),
                  std::string::npos)
            << printed;
        // The workbook is dumped as text; the next two checks need both that the dump has no
        // "cannot read" and that it holds the price as "1" followed by U+FFFD.
        const std::string workbook = DumpWorkbook(folder.Path() + "/report.xlsx");
        EXPECT_EQ(workbook.find("cannot read"), std::string::npos) << workbook;
        EXPECT_NE(workbook.find("\"1\xEF\xBF\xBD\""), std::string::npos) << workbook;
        // The eight script lines are session-data, new, text-frame, insert-fields, replace,
        // check-document, excel-report and output-package. The two files are report.xlsx and
        // package/p.xml, and no document is saved.
        EXPECT_NE(printed.find("done: 8 lines run, 0 documents saved, 2 files written"),
                  std::string::npos)
            << printed;
    }
}
