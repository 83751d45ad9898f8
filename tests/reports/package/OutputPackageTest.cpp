/*
 * Tests of the output package. WriteOutputPackage writes an XML report, a CSV table, PDF and JPEG
 * exports, or one zip archive of those, into an output folder under a base name, and the tests
 * read the results back with unzip, pdfinfo, Python and the image decoder. The fixtures place
 * records on a document through the host: its Call runs the package code, its process log records
 * any program started, and its problem list collects failure messages. Further cases cover refused
 * base names, failing exports and injected file-system faults, checking that earlier files stay as
 * they were and the scratch folder ends empty.
 */
#include "reports/package/OutputPackage.h"

#include "dataengine/util/TraceLog.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/session/UtilsBoss.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/testkit/ExportActions.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "reports/package/IvlModelUtils.h"
#include "reports/package/OutputPaths.h"
#include "tests/reports/ReportDocumentTestSupport.h"
#include "tests/reports/StandardReaders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using Settings = VLOutputPackageSettings;

// Starts from default settings, including their default report options, and turns on only the
// switches given; With({}) turns on none.
Settings With(std::initializer_list<Settings::Switch> switches)
{
    Settings settings;
    for (const Settings::Switch which : switches) {
        settings.set(which, true);
    }
    return settings;
}

// All six switches, so a package made with it ends as a single zip archive.
const std::initializer_list<Settings::Switch> kEverySwitch = {
    Settings::kWriteXMLReport, Settings::kWriteCSV,   Settings::kCSVAllData,
    Settings::kExportPDF,      Settings::kExportJPEG, Settings::kMakeZip};

// The names in a folder, sorted, joined by spaces.
std::string Listing(const std::string& folder)
{
    // The error_code form of the iterator makes a missing folder list as an empty string instead
    // of throwing, which the checks of the scratch folder rely on.
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Sorted so that the expected listings do not depend on the order the file system returns.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

// The shop placed on the document's four pages; an output folder whose name a shell would run.
class OutputPackageTest : public ReportDocumentTest {
protected:
    void SetUp() override
    {
        ReportDocumentTest::SetUp();
        // The page numbers passed to Place start at 0; the second record's id holds an ampersand,
        // which the report and the paths must carry through.
        LoadShop();
        Place(1, PMRect(10, 20, 110, 60), "//Shop/A-1/price");
        Place(0, PMRect(100, 100, 200, 130), "//Shop/A&B/price");
        Check();
        // Each test starts with the output folder present, since the package writes into it and
        // does not make it.
        std::filesystem::create_directories(folder());
    }

    // The "$(touch pwned)" in the name would make a file "pwned" if any step passed the path
    // through a shell; several tests check that no such file appears.
    std::string folder() const { return mHost.PathOf("out $(touch pwned)"); }
    std::string temporaryFolder() const
    {
        // The scratch folder under the host's home; every test expects it empty once a package is
        // finished or has failed.
        return mHost.GetSettings().mHomeFolder + "/Library/Application Support/Tivra/temp";
    }

    std::int32_t Write(const Settings& settings, const std::string& name)
    {
        // WriteOutputPackage runs inside the host through Call; 0 is success, and the refusals
        // seen in these tests return 1 or another nonzero value.
        return mHost.Call([&] { return WriteOutputPackage(settings, folder(), name); });
    }

    std::string Unzipped(const std::string& archive)
    {
        // unzip -Z1 prints one entry name per line, so a listing compares as a plain string; on
        // failure the error text is returned instead, making the mismatch readable.
        const host::ProcessResult listed = host::SpawnProcess({"unzip", "-Z1", archive});
        return listed.mExitCode == 0 ? listed.mOutput : "unzip failed: " + listed.mError;
    }
};

TEST_F(OutputPackageTest, WritesWhatTheSwitchesAskFor)
{
    const struct {
        const char* name;
        Settings settings;
        std::int32_t result;
        std::string listing;
    } rows[] = {
        {"XML only", With({Settings::kWriteXMLReport}), 0, "p.xml"},
        {"nothing", With({}), 1, ""},
        {"CSV alone", With({Settings::kWriteCSV}), 0, "p.csv"},
        {"every switch but zip",
         With({Settings::kWriteXMLReport, Settings::kWriteCSV, Settings::kExportPDF,
               Settings::kExportJPEG}),
         0, "p.csv p.jpg p.pdf p.xml"},
        {"every switch with zip", With(kEverySwitch), 0, "p.zip"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder is emptied and made again so that each row's listing shows only what that row
        // wrote.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        // With no switch on, the package returns 1 and writes nothing; with zip on, the four files
        // are replaced by one archive.
        EXPECT_EQ(Write(row.settings, "p"), row.result);
        EXPECT_EQ(Listing(folder()), row.listing);
        EXPECT_EQ(Listing(temporaryFolder()), "");
    }
    EXPECT_FALSE(std::filesystem::exists(mHost.PathOf("pwned")));
}

TEST_F(OutputPackageTest, TheArchiveHoldsTheFourFilesWithoutFolders)
{
    // A quote in the base name must reach every file and entry name unchanged.
    const std::string name = "a\"b";
    ASSERT_EQ(Write(With(kEverySwitch), name), 0);
    const std::string archive = folder() + "/" + name + ".zip";
    EXPECT_EQ(Listing(folder()), "a\"b.zip");
    EXPECT_EQ(Unzipped(archive), "a\"b.csv\na\"b.jpg\na\"b.pdf\na\"b.xml\n");

    const std::string unpacked = mHost.PathOf("unpacked");
    ASSERT_EQ(host::SpawnProcess({"unzip", "-q", archive, "-d", unpacked}).mExitCode, 0);
    const host::ProcessResult info = host::SpawnProcess({"pdfinfo", unpacked + "/a\"b.pdf"});
    // Four pages, one for each of the document's pages.
    EXPECT_NE(info.mOutput.find("Pages:           4\n"), std::string::npos) << info.mOutput;
    host::DecodedImage image;
    std::string error;
    ASSERT_EQ(host::DecodeImageFile(IDFile::FromPOSIXPath(unpacked + "/a\"b.jpg"), image, error),
              kSuccess)
        << error;
    // The JPEG must decode at the size shown here.
    EXPECT_EQ(image.mWidth, 612);
    EXPECT_EQ(image.mHeight, 792);
    EXPECT_EQ(XMLProblemOf(unpacked + "/a\"b.xml"), "");
    EXPECT_NE(ReadLines(unpacked + "/a\"b.csv").size(), 0u);

    // Every entry's size and CRC check out.
    const host::ProcessResult tested = host::SpawnProcess({"unzip", "-t", "-q", archive});
    EXPECT_EQ(tested.mExitCode, 0) << tested.mOutput << tested.mError;
    // No program ran: the archive is made in the process.
    EXPECT_TRUE(mHost.GetProcessRuns().empty());
    EXPECT_FALSE(std::filesystem::exists(mHost.PathOf("pwned")));
    // Checked both beside the host's files and in the test's current directory, where a shell
    // might also have run the command.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(Listing(temporaryFolder()), "");
}

// Text is deflated at the usual level; the PDF and the JPEG, compressed already, are stored.
// zipinfo's short listing names each entry's method: "defN" deflated at the normal level,
// "defX" at the maximum, "stor" stored.
TEST_F(OutputPackageTest, TheArchiveDeflatesTextAndStoresWhatIsCompressedAlready)
{
    ASSERT_EQ(Write(With(kEverySwitch), "p"), 0);
    // unzip -Z -s gives zipinfo's short listing: one line for each entry, plus header and trailer
    // lines.
    const host::ProcessResult listed =
        host::SpawnProcess({"unzip", "-Z", "-s", folder() + "/p.zip"});
    ASSERT_EQ(listed.mExitCode, 0) << listed.mError;
    std::map<std::string, std::string> methodOf;
    std::istringstream lines(listed.mOutput);
    for (std::string line; std::getline(lines, line);) {
        // permissions, version, system, size, flags, method, date, time, name
        std::istringstream fields(line);
        std::string skipped;
        std::string method;
        std::string name;
        // A line that does not yield nine fields is skipped, and only the four entry names are
        // looked up afterwards, so extra keys from other lines do not matter.
        if (fields >> skipped >> skipped >> skipped >> skipped >> skipped >> method >> skipped >>
            skipped >> name) {
            methodOf[name] = method;
        }
    }
    const struct {
        const char* entry;
        const char* method;
    } rows[] = {
        {"p.xml", "defN"},
        {"p.csv", "defN"},
        {"p.pdf", "stor"},
        {"p.jpg", "stor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        // operator[] yields an empty string for a missing entry, so an entry left out of the
        // archive fails the comparison instead of crashing.
        EXPECT_EQ(methodOf[row.entry], row.method) << listed.mOutput;
    }
    const host::ProcessResult tested =
        host::SpawnProcess({"unzip", "-t", "-q", folder() + "/p.zip"});
    EXPECT_EQ(tested.mExitCode, 0) << tested.mOutput << tested.mError;
}

TEST_F(OutputPackageTest, AnOlderArchiveIsReplacedNotAddedTo)
{
    ASSERT_EQ(Write(With({Settings::kWriteXMLReport, Settings::kMakeZip}), "p"), 0);
    ASSERT_EQ(Write(With({Settings::kWriteCSV, Settings::kMakeZip}), "p"), 0);
    // The second package holds only the CSV; an old p.xml entry still present would show that the
    // archive had been appended to.
    EXPECT_EQ(Unzipped(folder() + "/p.zip"), "p.csv\n");
}

TEST_F(OutputPackageTest, ABaseNameMustBeOneFileName)
{
    // A separator, a dot name or an empty name must be refused with 1 before any file is written,
    // in the output folder or beside it, and before any program runs.
    for (const char* name : {"../x", "a/b", "..", ".", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Write(With(kEverySwitch), name), 1);
        EXPECT_EQ(Listing(folder()), "");
        EXPECT_EQ(Listing(mHost.PathOf("")).find(" x"), std::string::npos);
        EXPECT_EQ(Listing(temporaryFolder()), "");
    }
    EXPECT_TRUE(mHost.GetProcessRuns().empty());
}

TEST_F(OutputPackageTest, AFailingExportStopsThePackageBeforeTheZip)
{
    // With every switch on and an export provider that fails, nothing at all reaches the output
    // folder, not even the parts that need no export.
    ASSERT_TRUE(host::ExportActions::AddFailingExportProvider(mHost));
    EXPECT_NE(Write(With(kEverySwitch), "p"), 0);
    EXPECT_EQ(Listing(folder()), "");
    EXPECT_TRUE(mHost.GetProcessRuns().empty());
    EXPECT_EQ(Listing(temporaryFolder()), "");

    // An older file at the path does not make a failed export a success.
    {
        // A leftover p.pdf from an earlier run must not be taken as this export's output.
        std::ofstream(folder() + "/p.pdf") << "old";
    }
    EXPECT_NE(Write(With({Settings::kExportPDF}), "p"), 0);

    // Nor does an export that no provider can make.
    host::ExportActions::RemoveExportProviders(mHost);
    EXPECT_NE(Write(With({Settings::kExportJPEG}), "p"), 0);
    // The old p.pdf is still there, and no p.jpg was made.
    EXPECT_EQ(Listing(folder()), "p.pdf");
}

TEST_F(OutputPackageTest, TheArchiveIsMadeWithoutAnyProgramOnThePath)
{
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    const std::string empty = mHost.PathOf("no-programs");
    std::filesystem::create_directories(empty);
    // PATH is pointed at an empty folder so that no program can be found by name while the package
    // is written.
    setenv("PATH", empty.c_str(), 1);
    const std::int32_t result = Write(With({Settings::kWriteXMLReport, Settings::kMakeZip}), "p");
    // Restored right after the write, because Unzipped below starts unzip by name and needs the
    // usual PATH.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Listing(folder()), "p.zip");
    EXPECT_EQ(Unzipped(folder() + "/p.zip"), "p.xml\n");
    EXPECT_EQ(Listing(temporaryFolder()), "");
}

TEST_F(OutputPackageTest, WithoutAFrontDocumentTheExportFailsAndThePagesAreEmpty)
{
    // With the document closed, the report's pages come out empty, while the PDF export has
    // nothing to export from and fails without leaving q.pdf.
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    Settings settings = With({Settings::kWriteXMLReport});
    settings.reportOptions = rpt::kPagesOption;
    EXPECT_EQ(Write(settings, "p"), 0);
    const std::vector<std::string> lines = ReadLines(folder() + "/p.xml");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<page-info ></page-info>"), lines.end());
    EXPECT_NE(Write(With({Settings::kExportPDF}), "q"), 0);
    EXPECT_EQ(Listing(folder()), "p.xml");
}

// Two record sets placed in text, the package read as others read it: the archive by unzip, the
// CSV by Python's csv module, the report by its XML reader, the PDF by pdftotext.
class GardenPackageTest : public ReportDocumentTest {
protected:
    void SetUp() override
    {
        ReportDocumentTest::SetUp();
        PlaceGardenCentreInText();
        std::filesystem::create_directories(mHost.PathOf("out"));
    }
};

TEST_F(GardenPackageTest, EveryRecordSetReachesTheTableAndTheReportAsWritten)
{
    const std::string folder = mHost.PathOf("out");
    // No JPEG switch here, so the archive holds the report, the table and the PDF.
    ASSERT_EQ(mHost.Call([&] {
        return WriteOutputPackage(
            With({Settings::kWriteXMLReport, Settings::kWriteCSV, Settings::kCSVAllData,
                  Settings::kExportPDF, Settings::kMakeZip}),
            folder, "garden");
    }),
              0);
    const std::string archive = folder + "/garden.zip";
    const std::string unpacked = mHost.PathOf("unpacked");
    ASSERT_EQ(host::SpawnProcess({"unzip", "-q", archive, "-d", unpacked}).mExitCode, 0);

    // Both sets' records in the order of the report; the note's tab kept, its line breaks gone.
    const std::string table = unpacked + "/garden.csv";
    // ReadCSVWithPython prints each row as a list, so the tab shows as \t, and line breaks in the
    // note would show as \n had they been kept.
    EXPECT_EQ(ReadCSVWithPython(table),
              "[\"ID\", \"\xE5\x90\x8D\xE7\xA7\xB0\", \"Price\", \"Note\"]\n"
              "[\"R-1\", \"Rambler\", \"12.50\", \"climbs\\tfastsecond linethird\"]\n"
              "[\"R-2\", \"Shrub\", \"8\", \"\"]\n"
              "[\"T-1\", \"Oak\", \"99\", \"\"]\n");
    // The entry in the archive must equal the unpacked file byte for byte.
    EXPECT_EQ(ReadZipEntry(archive, "garden.csv"), ReadTestFile(table).value_or("no file"));

    // The report, with the package's default switches (all data, pages).
    const std::string report = ReadReportWithPython(unpacked + "/garden.xml");
    // Unlike the table, the report keeps the note's line breaks and shows them escaped.
    for (const char* line :
         {"page 3: T-1 item-size 20px 30px 200px 100px\n", "record R-2: 300px 400px 100px 100px\n",
          "property R-1 note \"climbs\\tfast\\nsecond line\\r\\nthird\"\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << " in " << report;
    }

    const std::string text = ReadPDFText(unpacked + "/garden.pdf");
    for (const char* shown : {"Rambler 12.50", "Oak 99"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    }
}

TEST(OutputPaths, JoinKeepsTheFolderAndRefusesNamesThatLeaveIt)
{
    const struct {
        const char* folder;
        const char* name;
        std::optional<std::string> path;
    } rows[] = {
        {"/out", "p", "/out/p.xml"},         {"/out", "a:b", "/out/a:b.xml"},  // a colon is a colon
        {"/a:b/out", "p", "/a:b/out/p.xml"}, {"/out", "a\"b $(x)", "/out/a\"b $(x).xml"},
        {"/out", "../x", std::nullopt},      {"/out", "a/b", std::nullopt},
        {"/out", "..", std::nullopt},        {"/out", ".", std::nullopt},
        {"/out", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.folder) + " " + row.name);
        // The result is the folder, a "/", the name and the extension, or nullopt when the name
        // would not stay one file inside the folder. Colons, quotes and "$(" pass as plain
        // characters.
        EXPECT_EQ(JoinOutputPath(row.folder, row.name, ".xml"), row.path);
    }
    // Built with an explicit length of 3, so the NUL stays inside the name; a plain literal would
    // end at it.
    EXPECT_EQ(JoinOutputPath("/out", std::string("a\0b", 3), ".xml"), std::nullopt);
}

TEST(OutputPaths, TheStampIsTheLocalTimeWithoutLeadingZeros)
{
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 9;
    local.tm_hour = 8;
    local.tm_min = 7;
    local.tm_sec = 6;
    // -1 lets mktime decide whether daylight saving time applies, so the local time given is kept
    // as written.
    local.tm_isdst = -1;
    // 2024, then month 5 (tm_mon counts from 0), day 9 and 8:07:06, each without leading zeros:
    // "2024" "5" "9" "8" "7" "6".
    EXPECT_EQ(MakeTimeStampText(std::mktime(&local)), std::optional<std::string>("202459876"));
}

TEST_F(OutputPackageTest, TheUtilsBossOffersThePackageWithEverySwitchOffAtFirst)
{
    InterfacePtr<IvlModelUtils> utils(
        mHost.Call([] { return UtilsBoss::QueryUtils<IvlModelUtils>(); }));
    ASSERT_NE(utils, nullptr);
    // The settings offered before anything is set: the report options shown, with every switch at
    // 0.
    Settings settings = utils->GetOutputSettings();
    EXPECT_EQ(settings.reportOptions, 0x70900u);
    for (const std::uint8_t on : settings.switches) {
        EXPECT_EQ(on, 0);
    }
    settings.set(Settings::kWriteXMLReport, true);
    // A switch set through the interface must come back from GetOutputSettings.
    utils->SetOutputSettings(settings);
    EXPECT_TRUE(utils->GetOutputSettings().isOn(Settings::kWriteXMLReport));
    EXPECT_TRUE(mHost.Call([&] { return utils->HasDataFormats(); }));
    EXPECT_EQ(mHost.Call([&] {
        // The interface's WriteOutputPackage takes the folder as an IDFile and the base name as a
        // PMString, and returns 0 just as the free function does.
        return utils->WriteOutputPackage(settings, IDFile::FromPOSIXPath(folder()), PMString("p"));
    }),
              0);
    EXPECT_EQ(Listing(folder()), "p.xml");
}

}  // namespace

TEST_F(OutputPackageTest, APartThatCannotBeWrittenLeavesThePreviousFileAndAProblem)
{
    const struct {
        const char* name;
        Settings settings;
        const char* file;
    } rows[] = {
        {"XML report", With({Settings::kWriteXMLReport}), "p.xml"},
        {"CSV", With({Settings::kWriteCSV}), "p.csv"},
        {"PDF", With({Settings::kExportPDF}), "p.pdf"},
        {"JPEG", With({Settings::kExportJPEG}), "p.jpg"},
        {"archive", With({Settings::kWriteXMLReport, Settings::kMakeZip}), "p.zip"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder() + "/" + row.file;
        // A file of an earlier package is put in place first; the failed write must leave it with
        // these exact bytes.
        std::ofstream(path) << "the package of last week";
        host::FileFaults faults;
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        {
            // Faults apply only inside this block, so reading the file back afterwards is not
            // faulted.
            host::FileSystemCallsScope faultsInPlace(mHost, faults);
            // The sync of the named file fails with ENOSPC once its bytes have been written.
            faults.Fail(host::FileFaults::CallKind::kSync, row.file, ENOSPC);
            EXPECT_NE(Write(row.settings, "p"), 0);
        }
        // Exactly one faulted call, so the package reached the sync of this file and did not retry
        // it.
        EXPECT_EQ(faults.GetFailedCount(), 1);
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the package of last week");
        // No saving file may be left beside the target after the failure.
        EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        ASSERT_GT(problems.size(), problemsBefore);
        // The newest problem must name the user's path in quotes.
        EXPECT_NE(problems.back().find("\"" + path + "\""), std::string::npos) << problems.back();
        std::filesystem::remove(path);
    }
}

// A step of a zipped package that cannot write its file into the scratch folder is told once,
// naming the archive the user asked for, with the system's reason; no message names the scratch
// file.
TEST_F(OutputPackageTest, AFailedStepOfAZippedPackageNamesTheArchiveOnceWithTheReason)
{
    const std::string tracePath = mHost.PathOf("package-trace.log");
    // Every level goes to a file of its own, so the messages can be counted; the file name is
    // cleared after the write so later tests do not log there.
    TraceLog::instance().setFileName(tracePath);
    TraceLog::instance().setLevelThreshold(kTraceLevelAll);
    const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
    host::FileFaults faults;
    {
        host::FileSystemCallsScope faultsInPlace(mHost, faults);
        faults.Fail(host::FileFaults::CallKind::kSync, "p.jpg", ENOSPC);
        EXPECT_NE(Write(With({Settings::kExportJPEG, Settings::kMakeZip}), "p"), 0);
    }
    TraceLog::instance().setFileName(std::string());
    EXPECT_EQ(faults.GetFailedCount(), 1);

    // The host's problems and the trace log (which this host does not take among its problems)
    // each say it once.
    const std::vector<std::string> problems(mHost.GetHost().GetProblems().begin() +
                                                static_cast<std::ptrdiff_t>(problemsBefore),
                                            mHost.GetHost().GetProblems().end());
    std::vector<std::string> traceLines;
    for (const std::string& line : ReadLines(tracePath)) {
        // Drops whatever comes before " [" and keeps the level tag and the message. A line without
        // " [" gives npos, and npos + 1 wraps to 0, keeping the whole line.
        traceLines.push_back(line.substr(line.find(" [") + 1));
    }
    // The message names the zip the user asked for, not the scratch JPEG, and gives the system's
    // text for ENOSPC.
    const std::string failure =
        "package: the JPEG export failed for \"" + folder() + "/p.zip\": No space left on device";
    const struct {
        const char* name;
        const std::vector<std::string>& messages;
        std::string expected;
    } channels[] = {
        {"host problems", problems, failure},
        {"trace log", traceLines, "[ERROR] " + failure},
    };
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.name);
        std::string all;
        for (const std::string& message : channel.messages) {
            all += message + "\n";
            // No message may contain the scratch folder's path.
            EXPECT_EQ(message.find(temporaryFolder()), std::string::npos) << message;
        }
        // Exactly one message on each channel: the failure is told once, not once for each step it
        // passes through.
        EXPECT_EQ(channel.messages, std::vector<std::string>{channel.expected}) << all;
    }
}

// The report and the CSV table write their bytes through the host's file-system calls: a write
// that fails ends the package, named once with the system's reason, and leaves the file there
// before as it was.
TEST_F(OutputPackageTest, AFailedWriteOfTheReportOrTheTableIsNamedOnceAndLosesNothing)
{
    const struct {
        const char* name;
        Settings settings;
        const char* file;
        const char* problem;
    } rows[] = {
        {"XML report", With({Settings::kWriteXMLReport}), "p.xml", "the XML report is not written"},
        {"CSV", With({Settings::kWriteCSV}), "p.csv", "the CSV file is not written"},
        {"CSV of all data", With({Settings::kWriteCSV, Settings::kCSVAllData}), "p.csv",
         "the CSV file is not written"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder() + "/" + row.file;
        std::ofstream(path) << "the package of last week";
        host::FileFaults faults;
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        {
            host::FileSystemCallsScope faultsInPlace(mHost, faults);
            // The write of the file fails with EIO, reaching the report and the table through the
            // host's file-system calls.
            faults.Fail(host::FileFaults::CallKind::kWrite, row.file, EIO);
            EXPECT_NE(Write(row.settings, "p"), 0);
        }
        EXPECT_EQ(faults.GetFailedCount(), 1);
        // ReadTestFile returns an optional; it compares equal only when the file exists and still
        // holds the earlier bytes.
        EXPECT_EQ(ReadTestFile(path), "the package of last week");
        EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
        const std::vector<std::string> problems(mHost.GetHost().GetProblems().begin() +
                                                    static_cast<std::ptrdiff_t>(problemsBefore),
                                                mHost.GetHost().GetProblems().end());
        // Exactly one new problem: the part's own wording, the path in quotes and the system's
        // text for EIO.
        EXPECT_EQ(problems,
                  std::vector<std::string>{std::string(row.problem) + ": cannot write \"" + path +
                                           "\": Input/output error"});
        std::filesystem::remove(path);
    }
}
