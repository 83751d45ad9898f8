// Every file the plug-in and the host write, written by a child process under a file-size
// limit (RLIMIT_FSIZE): the child starts with SIGXFSZ at its default, as a shell leaves it, and
// makes the limit a write error as every program of the project does at its start
// (host::TakeFileSizeLimitsAsWriteErrors), so a write past the limit fails with EFBIG as on a
// full disk: the file there before stays byte for byte, and a message names the file and the
// reason.

#include "config/HostFileWriter.h"
#include "config/IvlIgnoreDataUtils.h"
#include "config/NotDiffListFile.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/VLImgFilterLstFileMgr.h"
#include "host/core/files/FileSizeLimit.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/document/IDocumentList.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/testkit/PictureActions.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/drawing/PNGRendering.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"
#include "reports/package/OutputPackage.h"
#include "reports/package/PackageSteps.h"
#include "tests/reports/ReportDocumentTestSupport.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Settings = VLOutputPackageSettings;

// One writer: the file it replaces and a call that writes it, answering what it said (its
// error, the alerts it showed and the problems it added to the host's).
struct WriterRow {
    WriterRow(const char* rowName, std::string rowPath, std::function<std::string()> rowWrite,
              std::function<void()> rowPrepare = {}, std::string rowNamed = {})
        : name(rowName),
          path(std::move(rowPath)),
          write(std::move(rowWrite)),
          prepare(std::move(rowPrepare)),
          named(rowNamed.empty() ? "\"" + path + "\"" : "\"" + rowNamed)
    {}

    const char* name;
    std::string path;
    std::function<std::string()> write;
    // What the writer takes, made afresh before each write; none when nothing is needed.
    std::function<void()> prepare;
    // What the message names: the file quoted, or the start of another path when the writer
    // makes a larger file first, on the way, which the limit stops before the file itself.
    std::string named;
};

// The shop placed on the document and checked, ignore marks set, and a folder for the files.
class WritersUnderAFileSizeLimitTest : public ReportDocumentTest {
protected:
    void SetUp() override
    {
        ReportDocumentTest::SetUp();
        LoadShop();
        Place(1, PMRect(10, 20, 110, 60), "//Shop/A-1/price");
        Place(0, PMRect(100, 100, 200, 130), "//Shop/A&B/price");
        Check();
        std::filesystem::create_directories(Folder());
        InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
        ASSERT_NE(ignore, nullptr);
        mHost.Call([&] {
            ignore->ToggleFieldsIgnore(
                {FindFieldByPathText(WideString(PMString("//Shop/A-3/price")))});
        });
    }

    std::string Folder() const { return mHost.PathOf("written"); }

    // What `write` said: its answer, then each alert and host problem it added.
    std::string Said(const std::function<std::string()>& write)
    {
        const std::size_t alerts = mHost.GetModals().GetRecords().size();
        const std::size_t problems = mHost.GetHost().GetProblems().size();
        std::string said = write();
        const std::vector<host::ModalRecord>& shown = mHost.GetModals().GetRecords();
        for (std::size_t i = alerts; i < shown.size(); ++i) {
            said += "\nalert: " + shown[i].mText;
        }
        const std::vector<std::string>& added = mHost.GetHost().GetProblems();
        for (std::size_t i = problems; i < added.size(); ++i) {
            said += "\nproblem: " + added[i];
        }
        return said;
    }

    // Runs the writer in a child process whose files may grow to `limit` bytes at most (none:
    // no limit); answers what it said, or why it could not run.
    std::string WriteInChild(const WriterRow& row, std::optional<rlim_t> limit)
    {
        int said[2];
        if (pipe(said) != 0) {
            return "no pipe";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(said[0]);
            if (limit) {
                signal(SIGXFSZ, SIG_DFL);
                host::TakeFileSizeLimitsAsWriteErrors();
                struct rlimit size {};
                getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = *limit;
                setrlimit(RLIMIT_FSIZE, &size);
            }
            const std::string text = Said(row.write);
            // The pipe is no file: the limit does not apply to it.
            std::size_t at = 0;
            while (at < text.size()) {
                const ssize_t written = ::write(said[1], text.data() + at, text.size() - at);
                if (written <= 0) {
                    break;
                }
                at += static_cast<std::size_t>(written);
            }
            _exit(0);
        }
        close(said[1]);
        std::string text;
        char block[4096];
        for (ssize_t count; (count = read(said[0], block, sizeof block)) > 0;) {
            text.append(block, static_cast<std::size_t>(count));
        }
        close(said[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "the child ended with status " + std::to_string(status) + ": " + text;
        }
        return text;
    }

    std::vector<WriterRow> Rows()
    {
        const std::string folder = Folder();
        IDocument* document = mLayout->GetDocument();
        const auto package = [this, folder](Settings::Switch which) {
            return [this, folder, which] {
                Settings settings;
                settings.set(which, true);
                const std::int32_t result =
                    mHost.Call([&] { return WriteOutputPackage(settings, folder, "p"); });
                return "result " + std::to_string(result);
            };
        };
        const auto snapshot = [this, document](PMReal scale, const std::string& path) {
            return [this, document, scale, path] {
                host::RGBRaster raster;
                std::string error;
                if (host::PictureActions::SnapshotSpread(mHost, document, 0, scale, 72.0, raster,
                                                         error) != kSuccess) {
                    return "no snapshot: " + error;
                }
                return host::WriteRasterToPNG(raster, path, error) == kSuccess ? std::string()
                                                                               : error;
            };
        };
        const std::string stamp = folder + "/stamp";
        return {
            {"document", folder + "/doc.indd",
             [this, document, folder] {
                 InterfacePtr<IDocumentList> documents = mHost.QueryDocumentList();
                 std::string error;
                 (void)mHost.Call([&] {
                     return documents->SaveAsDoc(
                         document, IDFile::FromPOSIXPath(folder + "/doc.indd"), error);
                 });
                 return error;
             }},
            {"workspace", mHost.GetSettings().mUserPreferencesFolder + "/workspace.dat",
             [this] {
                 mHost.GetHost().Stop();
                 return std::string();
             }},
            {"ignore file", folder + "/marks.ign",
             [this, folder] {
                 InterfacePtr<IvlIgnoreDataUtils> ignore(
                     UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
                 mHost.QueueChooserAnswer(folder + "/marks.ign");
                 mHost.Call([&] { ignore->ExportIgnoreFile(); });
                 return std::string();
             }},
            {"not-difference list", folder + "/fields.ndc",
             [folder] {
                 std::string error;
                 (void)WriteNotDiffListFile(folder + "/fields.ndc", {"price", "colour"}, error);
                 return error;
             }},
            {"image filter list", folder + "/" + VLImgFilterLstFileMgr::GetFileName(),
             [folder] {
                 HostFileWriter files;
                 std::string error;
                 (void)VLImgFilterLstFileMgr(&files).WriteFile(
                     folder + "/" + VLImgFilterLstFileMgr::GetFileName(), {"*.jpg", "s-100"},
                     error);
                 return error;
             }},
            {"template place options", GetTmplPlaceOptionFilePath(),
             [this] {
                 mHost.Call([] { WriteTmplPlaceOptionFile(kTmplPlaceFitToFrame, 8); });
                 return std::string();
             }},
            {"XML report", folder + "/p.xml", package(Settings::kWriteXMLReport)},
            {"CSV", folder + "/p.csv", package(Settings::kWriteCSV)},
            // The last row longer than the stream's buffer: the limit fails that row's own
            // write, after which the close has nothing left to fail.
            {"CSV of a long last row", folder + "/p.csv",
             [this, write = package(Settings::kWriteCSV)] {
                 mHost.Call([&] {
                     FieldAt("//Shop/A&B/price")
                         ->getRecord()
                         ->setItemName(std::string(64 * 1024, 'n'));
                 });
                 return write();
             }},
            {"PDF", folder + "/p.pdf", package(Settings::kExportPDF)},
            {"JPEG", folder + "/p.jpg", package(Settings::kExportJPEG)},
            // The package's last step alone: the files it takes are there already.
            {"zip", folder + "/p.zip",
             [this, folder, stamp] {
                 const std::int32_t result =
                     mHost.Call([&] { return ZipStampFolder(stamp, folder + "/p.zip"); });
                 return "result " + std::to_string(result);
             },
             [stamp] {
                 std::filesystem::create_directories(stamp);
                 WriteTestFile(stamp + "/p.xml", std::string(3000, 'x'));
                 WriteTestFile(stamp + "/p.csv", "ID,NAME\nA-1,Lamp\n");
             }},
            {"PNG snapshot", folder + "/spread.png", snapshot(0.5, folder + "/spread.png")},
            {"template preview", folder + "/preview.png", snapshot(0.2, folder + "/preview.png")},
            {"thumbnail", folder + "/thumbnail.png",
             [folder] {
                 DrawingOperation fill;
                 fill.mRect = PMRect(4, 4, 60, 60);
                 fill.mColor = RGBColor{0.2, 0.4, 0.6};
                 std::string error;
                 return host::WriteDrawingToPNG({fill}, 64, 64, folder + "/thumbnail.png", error) ==
                                kSuccess
                            ? std::string()
                            : error;
             }},
        };
    }
};

}  // namespace

// What the file holds before each write: a line naming the writer; for the template place
// options a file of theirs, 8 bytes (one of another size is damage, put aside, not replaced).
static std::string PreviousContent(const WriterRow& row)
{
    if (std::string(row.name) == "template place options") {
        return std::string("\0\1\0\0\5\0\0\0", 8);
    }
    return std::string("the previous ") + row.name + "\n";
}

TEST_F(WritersUnderAFileSizeLimitTest, EveryWriterKeepsThePreviousFileAndSaysWhy)
{
    for (const WriterRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::string previous = PreviousContent(row);
        std::filesystem::create_directories(std::filesystem::path(row.path).parent_path());
        // Without a limit the writer replaces the file: its size gives the limits below.
        WriteTestFile(row.path, previous);
        if (row.prepare) {
            row.prepare();
        }
        const std::string unlimited = WriteInChild(row, std::nullopt);
        const std::optional<std::string> written = ReadTestFile(row.path);
        ASSERT_TRUE(written.has_value());
        ASSERT_NE(*written, previous) << unlimited;
        const rlim_t size = written->size();
        for (const rlim_t limit : {rlim_t{0}, size / 2, size - 1}) {
            SCOPED_TRACE("at most " + std::to_string(limit) + " of " + std::to_string(size) +
                         " bytes");
            WriteTestFile(row.path, previous);
            if (row.prepare) {
                row.prepare();
            }
            const std::string said = WriteInChild(row, limit);
            EXPECT_EQ(ReadTestFile(row.path), previous);
            EXPECT_TRUE(host::ListSavingFilesOf(row.path).empty());
            EXPECT_NE(said.find(row.named), std::string::npos) << said;
            EXPECT_NE(said.find("File too large"), std::string::npos) << said;
        }
    }
}
