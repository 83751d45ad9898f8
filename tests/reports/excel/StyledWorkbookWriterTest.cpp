#include "reports/excel/StyledWorkbookWriter.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/LibraryTemporaryFolders.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestHost.h"
#include "reports/excel/DiffReportStyles.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/reports/excel/WorkbookDump.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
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

// Each cell keeps its own style whichever style the cell before it had: styles are made once
// and found again, never taken from the cell before.
TEST(StyledWorkbookWriter, EachCellKeepsItsOwnFillWhateverTheCellBeforeHad)
{
    const std::map<char, RgbColor> fills = {{'A', kDiffReportDifferentFill},
                                            {'B', kDiffReportDataOnlyFill},
                                            {'C', kDiffReportDocumentOnlyFill}};
    const std::map<char, std::string> hex = {{'A', "5767FF"}, {'B', "DE6C6C"}, {'C', "00B050"}};
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    // The styles of the cells of a row, left to right ('-' for a plain cell).
    for (const std::string styles : {"ABAB", "ABAA", "AABB", "ABBA", "ABCA", "A-A", "ACBCA"}) {
        SCOPED_TRACE(styles);
        DiffReportSheet sheet{"Records", {}};
        std::string expected = "sheet Records active\n";
        for (std::size_t i = 0; i < styles.size(); ++i) {
            const auto column = static_cast<std::int32_t>(i + 1);
            const std::string text = std::to_string(i + 1);
            const std::string reference = std::string(1, static_cast<char>('A' + i)) + "1";
            if (styles[i] == '-') {
                sheet.cells.emplace_back(1, column, text);
                expected += reference + " \"" + text + "\"\n";
            } else {
                sheet.cells.emplace_back(1, column, text, fills.at(styles[i]), MakeThinBorder());
                expected += reference + " \"" + text + "\" fill=" + hex.at(styles[i]) +
                            " border=thin,thin,thin,thin\n";
            }
        }
        std::string error;
        ASSERT_TRUE(WriteStyledWorkbook({sheet}, path, &error)) << error;
        EXPECT_EQ(DumpWorkbook(path), expected);
    }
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
        EXPECT_EQ(error.substr(error.size() - 14), "File too large") << error;
        EXPECT_EQ(ReadTestFile(path), previous);
        EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
    }
    // Without a limit the same report is written whole.
    EXPECT_EQ(writeUnderFileSizeLimit(sheets, path, RLIM_INFINITY), "written");
    EXPECT_NE(ReadTestFile(path), previous);
}

// A failed call in the library's own temporary files (the rows of a sheet while they are
// written, a part it builds at close, its files read back at close) fails the report with the
// file and the system's reason, and the previous report stays as it was. The library asks for
// its files in order: the rows of each sheet as the sheet is added ("library-1.tmp",
// "library-2.tmp"), then one file per part of the archive at close.
TEST(StyledWorkbookWriter, AFailureInTheLibrarysTemporaryFilesKeepsThePreviousReportAndSaysWhy)
{
    using Kind = host::FileFaults::CallKind;
    struct Row {
        const char* name;
        Kind kind;
        const char* file;
        int error;
        int count;
        const char* reason;
    };
    const Row rows[] = {
        {"the rows of the first sheet, once", Kind::kWrite, "library-1.tmp", ENOSPC, 1,
         "No space left on device"},
        {"the rows of the second sheet, once", Kind::kWrite, "library-2.tmp", ENOSPC, 1,
         "No space left on device"},
        {"the rows of the second sheet, from then on", Kind::kWrite, "library-2.tmp", ENOSPC,
         1000000, "No space left on device"},
        {"the rows of the second sheet, read back", Kind::kRead, "library-2.tmp", EIO, 1,
         "Input/output error"},
        {"the rows of a sheet, not made", Kind::kOpen, "library-2.tmp", EACCES, 1,
         "Permission denied"},
        {"the first part built at close", Kind::kWrite, "library-3.tmp", ENOSPC, 1,
         "No space left on device"},
        {"another part built at close", Kind::kWrite, "library-5.tmp", EFBIG, 1, "File too large"},
        {"the last part", Kind::kWrite, "library-12.tmp", ENOSPC, 1, "No space left on device"},
        {"a part, not made", Kind::kOpen, "library-7.tmp", ENOSPC, 1, "No space left on device"},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const std::string previous = "previous report, left as it was";
    std::vector<DiffReportSheet> sheets = {sheetWithText("Legend", "colours")};
    sheets.push_back(largeReport(2000).front());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTestFile(path, previous);
        host::FileFaults faults;
        host::HostEnvironment environment{host::HostSettings()};
        environment.SetFileSystemCalls(&faults);
        faults.Fail(row.kind, row.file, row.error, row.count);
        std::string error;
        EXPECT_FALSE(WriteStyledWorkbook(sheets, path, &error));
        EXPECT_GE(faults.GetFailedCount(), 1);
        EXPECT_EQ(error, "cannot write \"" + path + "\": " + row.reason);
        EXPECT_EQ(ReadTestFile(path), previous);
        EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
    }
    // Without a fault the same report is written whole.
    host::FileFaults none;
    host::HostEnvironment environment{host::HostSettings()};
    environment.SetFileSystemCalls(&none);
    std::string error;
    EXPECT_TRUE(WriteStyledWorkbook(sheets, path, &error)) << error;
    EXPECT_NE(ReadTestFile(path), previous);
}

namespace {

// File-system calls that lose one write to a chosen file without a word, as a faulty disk or
// driver would: the write answers that it wrote every byte and writes none.
class LosingOneWrite final : public host::FileSystemCalls {
public:
    LosingOneWrite(std::string fileName, int lostWrite)
        : mFileName(std::move(fileName)), mLostWrite(lostWrite)
    {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        const int descriptor = FileSystemCalls::Open(path, flags, mode);
        if (descriptor >= 0 && std::string(path).find(mFileName) != std::string::npos) {
            mDescriptor = descriptor;
        }
        return descriptor;
    }
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        if (descriptor == mDescriptor && ++mWrites == mLostWrite) {
            ++mLost;
            return static_cast<ssize_t>(count);
        }
        return FileSystemCalls::Write(descriptor, bytes, count);
    }
    int Close(int descriptor) override
    {
        if (descriptor == mDescriptor) {
            mDescriptor = -1;
        }
        return FileSystemCalls::Close(descriptor);
    }
    int GetLostCount() const { return mLost; }

private:
    std::string mFileName;
    int mLostWrite;
    int mDescriptor = -1;
    int mWrites = 0;
    int mLost = 0;
};

// File-system calls under which the library's files stop being counted once it makes the file
// named: its folder is taken out of the host's table, as when the library is bound to an
// lxw_tmpfile that does not see it.
class ForgettingTheFolder final : public host::FileSystemCalls {
public:
    explicit ForgettingTheFolder(std::string fileName) : mFileName(std::move(fileName)) {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        const std::string opened = path;
        if (opened.find(mFileName) != std::string::npos) {
            host::UnregisterLibraryTemporaryFolder(opened.substr(0, opened.rfind('/')));
        }
        return FileSystemCalls::Open(path, flags, mode);
    }

private:
    std::string mFileName;
};

std::size_t countOpenDescriptors()
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace

// A write the library's files lose without a word (no error to see) still fails the report:
// the read-back finds the archive damaged, and the previous report stays as it was.
TEST(StyledWorkbookWriter, AWriteLostWithoutAWordInTheLibrarysFilesIsFoundByTheReadBack)
{
    struct Row {
        const char* name;
        const char* file;
        int lostWrite;
    };
    const Row rows[] = {
        {"the first rows of the second sheet", "library-2.tmp", 1},
        {"rows in the middle of the second sheet", "library-2.tmp", 20},
        {"the first part built at close", "library-3.tmp", 1},
        {"the sheet's part built at close", "library-12.tmp", 1},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const std::string previous = "previous report, left as it was";
    std::vector<DiffReportSheet> sheets = {sheetWithText("Legend", "colours")};
    sheets.push_back(largeReport(2000).front());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTestFile(path, previous);
        LosingOneWrite calls(row.file, row.lostWrite);
        host::HostEnvironment environment{host::HostSettings()};
        environment.SetFileSystemCalls(&calls);
        std::string error;
        EXPECT_FALSE(WriteStyledWorkbook(sheets, path, &error));
        EXPECT_EQ(calls.GetLostCount(), 1);
        const std::string damaged =
            "cannot write \"" + path + "\": the workbook came out damaged: ";
        EXPECT_EQ(error.rfind(damaged, 0), 0u) << error;
        EXPECT_EQ(ReadTestFile(path), previous);
        EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
    }
}

// The library's temporary files are checked only when they are counted in the workbook's
// folder: files it made where they went uncounted fail the report, saying so, though none of
// their writes failed.
TEST(StyledWorkbookWriter, TheLibrarysFilesMadeUncheckedFailTheReport)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const std::vector<DiffReportSheet> sheets = {sheetWithText("Legend", "colours"),
                                                 sheetWithText("Records", "F-1")};
    // Uncounted from the rows of the second sheet on; from the first part built at close on.
    for (const char* file : {"library-1.tmp", "library-3.tmp"}) {
        SCOPED_TRACE(file);
        WriteTestFile(path, "previous report");
        ForgettingTheFolder calls(file);
        host::HostEnvironment environment{host::HostSettings()};
        environment.SetFileSystemCalls(&calls);
        std::string error;
        EXPECT_FALSE(WriteStyledWorkbook(sheets, path, &error));
        EXPECT_EQ(error, "cannot write \"" + path +
                             "\": the workbook library made its temporary files where their "
                             "writes are not checked");
        EXPECT_EQ(ReadTestFile(path), "previous report");
    }
    std::string error;
    EXPECT_TRUE(WriteStyledWorkbook(sheets, path, &error)) << error;
}

// The streams the library leaves open (the rows of a sheet without cells among them) are
// closed with the workbook's scratch folder: reports written or failed leave no descriptor.
TEST(StyledWorkbookWriter, ReportsLeaveNoDescriptorOpen)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    const std::vector<DiffReportSheet> written = {
        sheetWithText("Legend", "colours"), DiffReportSheet{"Empty", {}}, largeReport(50).front()};
    const std::vector<DiffReportSheet> failed = {
        DiffReportSheet{"Empty", {}},
        DiffReportSheet{"Records", {DiffReportCell(1, 1, std::string(40000, 'x'))}}};
    // What the first report opens for good (a library's lazy start) is not counted.
    std::string first;
    EXPECT_TRUE(WriteStyledWorkbook(written, path, &first)) << first;
    const std::size_t before = countOpenDescriptors();
    for (int report = 0; report < 3; ++report) {
        SCOPED_TRACE(report);
        std::string error;
        EXPECT_TRUE(WriteStyledWorkbook(written, path, &error)) << error;
        EXPECT_FALSE(WriteStyledWorkbook(failed, path, &error));
        EXPECT_EQ(countOpenDescriptors(), before);
    }
}

// A cell holds at most 32767 characters, counted as characters: a text of that many
// characters of one, two, three or four bytes is written and a spreadsheet reader reads it back
// whole; one character more is refused, naming the sheet and cell, and no file is left.
// Text XML cannot hold, in a cell or a sheet title, is written as U+FFFD: the workbook is one
// every reader reads (openpyxl here), and the host's problems warn naming the file.
TEST(StyledWorkbookWriter, TextXMLCannotHoldIsWrittenAsTheReplacementCharacterWithAWarning)
{
    host::TestHost host;
    ASSERT_TRUE(host.Start());
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    std::string error;
    ASSERT_TRUE(WriteStyledWorkbook(
        {sheetWithText("Rec\xEF\xBF\xBFords", "o\xEF\xBF\xBEk \xEF\xBF\xBF")}, path, &error))
        << error;
    EXPECT_EQ(DumpWorkbook(path),
              "sheet Rec\xEF\xBF\xBDords active\nA1 \"o\xEF\xBF\xBDk \xEF\xBF\xBD\"\n");
    EXPECT_EQ(host.GetHost().GetProblems(),
              std::vector<std::string>{"Excel difference report: \"" + path +
                                       "\": 3 character(s) XML cannot hold (such as U+FFFE or "
                                       "U+FFFF) written as U+FFFD"});
    EXPECT_EQ(folderNames(folder.Path()), "report.xlsx");
    host.Stop();
}

TEST(StyledWorkbookWriter, ACellAtTheCharacterLimitIsWrittenWholeAndOneMoreIsRefused)
{
    constexpr std::size_t kMostCellCharacters = 32767;
    const char* const characters[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"};
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/report.xlsx";
    for (const char* character : characters) {
        SCOPED_TRACE(character);
        std::string text;
        for (std::size_t i = 0; i < kMostCellCharacters; ++i) {
            text += character;
        }
        std::string error;
        ASSERT_TRUE(WriteStyledWorkbook({sheetWithText("Records", text)}, path, &error)) << error;
        EXPECT_EQ(DumpWorkbook(path), "sheet Records active\nA1 \"" + text + "\"\n");
        std::filesystem::remove(path);
        EXPECT_FALSE(
            WriteStyledWorkbook({sheetWithText("Records", text + character)}, path, &error));
        EXPECT_NE(error.find("sheet \"Records\", cell A1: String exceeds Excel's limit"),
                  std::string::npos)
            << error;
        EXPECT_EQ(folderNames(folder.Path()), "");
    }
}
