#include "reports/excel/StyledWorkbookWriter.h"

#include "host/testkit/TemporaryFolder.h"
#include "reports/excel/DiffReportStyles.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/reports/excel/WorkbookDump.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The names in a folder, joined by spaces, in name order.
std::string folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

DiffReportSheet sheetWithText(const std::string& title, const std::string& text)
{
    return DiffReportSheet{title, {DiffReportCell(1, 1, text)}};
}

}  // namespace

TEST(StyledWorkbookWriter, WritesEverySheetInOrderWithItsStylesAndTextValues)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const CellBorder thin = MakeThinBorder();
    const std::vector<DiffReportSheet> sheets = {
        {"Legend",
         {DiffReportCell(2, 2, "title"), DiffReportCell(3, 2, "", kDiffReportDifferentFill, thin),
          DiffReportCell(3, 3, "0012", std::nullopt, MakeDottedBottomBorder(), CellFont{true}),
          // Black is a colour like any other, not "no fill".
          DiffReportCell(4, 28, "1.5", RgbColor{0, 0, 0}, MakeDottedTopBorder())}},
        {"Records", {DiffReportCell(1, 1, "Grüße, 2024-05-01")}},
    };
    std::string error = "not set";
    ASSERT_TRUE(WriteStyledWorkbook(sheets, path, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(DumpWorkbook(path), "sheet Legend active\n"
                                  "B2 \"title\"\n"
                                  "B3 \"\" fill=5767FF border=thin,thin,thin,thin\n"
                                  "C3 \"0012\" border=thin,thin,thin,dotted bold\n"
                                  "AB4 \"1.5\" fill=000000 border=thin,thin,dotted,thin\n"
                                  "sheet Records\n"
                                  "A1 \"Grüße, 2024-05-01\"\n");
    EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
}

TEST(StyledWorkbookWriter, RefusesSheetTitlesExcelCannotHold)
{
    struct Row {
        const char* name;
        std::vector<std::string> titles;
        const char* error;  // the start of the error text
    };
    const Row rows[] = {
        {"empty", {""}, "sheet title is empty"},
        {"32 characters", {std::string(32, 'x')}, "sheet title \"xxxxxxxxxx"},
        {"bracket", {"a[1]"}, "sheet title \"a[1]\": Worksheet name cannot contain"},
        {"colon", {"a:b"}, "sheet title \"a:b\""},
        {"star", {"a*"}, "sheet title \"a*\""},
        {"question mark", {"why?"}, "sheet title \"why?\""},
        {"slash", {"a/b"}, "sheet title \"a/b\""},
        {"backslash", {"a\\b"}, "sheet title \"a\\b\""},
        {"apostrophe", {"'quoted'"}, "sheet title \"'quoted'\""},
        {"same title ignoring case", {"Records", "RECORDS"}, "sheet title \"RECORDS\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::TemporaryFolder folder;
        std::vector<DiffReportSheet> sheets;
        for (const std::string& title : row.titles) {
            sheets.push_back(sheetWithText(title, "x"));
        }
        std::string error;
        EXPECT_FALSE(WriteStyledWorkbook(sheets, folder.Path() + "/report.xlsx", &error));
        EXPECT_EQ(error.rfind(row.error, 0), 0U) << error;
        EXPECT_EQ(folderNames(folder.Path()), "");
    }
    // 31 characters are allowed.
    host::TemporaryFolder folder;
    EXPECT_TRUE(WriteStyledWorkbook({sheetWithText(std::string(31, 'x'), "x")},
                                    folder.Path() + "/report.xlsx"));
}

TEST(StyledWorkbookWriter, AFailureLeavesNoFileAndKeepsTheOneThere)
{
    host::TemporaryFolder folder;
    const std::string existing = folder.Path() + "/existing.xlsx";
    WriteTestFile(existing, "previous report");
    std::filesystem::create_directory(folder.Path() + "/folder.xlsx");
    struct Row {
        const char* name;
        std::string path;
        DiffReportCell cell;
        const char* error;  // a part of the error text
    };
    const Row rows[] = {
        {"missing folder", folder.Path() + "/missing/report.xlsx", DiffReportCell(1, 1, "x"),
         "missing/report.xlsx\": No such file or directory"},
        {"a folder at the path", folder.Path() + "/folder.xlsx", DiffReportCell(1, 1, "x"),
         "cannot write"},
        // The library refuses a text longer than 32767 characters.
        {"text too long", existing, DiffReportCell(1, 1, std::string(40000, 'x')),
         "sheet \"Records\", cell A1: String exceeds Excel's limit"},
        {"row 0", existing, DiffReportCell(0, 1, "x"), "cell A0: Worksheet row or column"},
        {"column beyond XFD", existing, DiffReportCell(1, 16385, "x"), "cell XFE1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(
            WriteStyledWorkbook({DiffReportSheet{"Records", {row.cell}}}, row.path, &error));
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
        EXPECT_EQ(folderNames(folder.Path()), "existing.xlsx folder.xlsx");
        EXPECT_EQ(ReadTestFile(existing), "previous report");
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() + "/folder.xlsx"));
    }
}

namespace {

// A report of `rows` rows of ten styled cells, about 0.5 KB of sheet text a row.
std::vector<DiffReportSheet> largeReport(std::int32_t rows)
{
    DiffReportSheet sheet{"Records", {}};
    for (std::int32_t row = 1; row <= rows; ++row) {
        for (std::int32_t column = 1; column <= 10; ++column) {
            sheet.cells.emplace_back(row, column, "value " + std::to_string(row * 10 + column),
                                     kDiffReportDifferentFill, MakeDottedTopBorder());
        }
    }
    return {sheet};
}

// Writes the sheets at `path` in a child process whose files may not grow beyond `limit` bytes
// (SIGXFSZ ignored, so that a write fails with EFBIG instead); answers the child's error text,
// "written" when it succeeded.
std::string writeUnderFileSizeLimit(const std::vector<DiffReportSheet>& sheets,
                                    const std::string& path, rlim_t limit)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const rlimit size{limit, limit};
        (void)signal(SIGXFSZ, SIG_IGN);
        std::string error;
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            error = "no limit";
        } else if (WriteStyledWorkbook(sheets, path, &error)) {
            error = "written";
        }
        (void)!write(channel[1], error.data(), error.size());
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[1024];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

}  // namespace

// A file-size limit met anywhere (the library's own temporary files, the archive it writes, the
// copy to the target) fails the report with the file and the reason, and the previous report
// stays as it was.
TEST(StyledWorkbookWriter, AFileSizeLimitAnywhereKeepsThePreviousReportAndSaysWhy)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const std::string previous = "previous report, left as it was";
    const std::vector<DiffReportSheet> sheets = largeReport(2000);
    for (const rlim_t limit : {rlim_t{512}, rlim_t{4096}, rlim_t{16384}, rlim_t{65536},
                               rlim_t{200000}, rlim_t{400000}}) {
        SCOPED_TRACE(limit);
        WriteTestFile(path, previous);
        const std::string error = writeUnderFileSizeLimit(sheets, path, limit);
        EXPECT_EQ(error.rfind("cannot write \"" + path + "\": ", 0), 0U) << error;
        EXPECT_GT(error.size(), path.size() + 17) << error;
        EXPECT_EQ(ReadTestFile(path), previous);
        EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
    }
    // Without a limit the same report is written whole.
    EXPECT_EQ(writeUnderFileSizeLimit(sheets, path, RLIM_INFINITY), "written");
    EXPECT_NE(ReadTestFile(path), previous);
}
