/*
 * Tests reading and writing the template place-option file, an eight-byte file that holds two
 * little-endian int32 values: flags first, then the reference point. The file lives in the host's
 * preferences folder. Each fixture test starts a test host linked with the plug-in and reaches the
 * file through TmplPlaceOptionFileAccess, which builds its path from that host's settings. The
 * table rows cover wrong sizes, out-of-range values, kinds of file that cannot be read, write
 * failures and damaged files. Each row checks the outputs, the bytes left on disk and the problems
 * the host records. One test without the fixture checks the byte limit on the preferences folder's
 * path.
 */
#include "layouttools/templates/TmplPlaceOptionFile.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/layouttools/templates/TmplPlaceOptionTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "host/core/base/UID.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class TmplPlaceOptionFile : public ::testing::Test {
protected:
    // mHost is declared before mFile, so it is built first; that order matters because mFile takes
    // its folder from mHost's settings. The host is only started in SetUp, where a failed start
    // can end the test.
    TmplPlaceOptionFile() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mFile(mHost) {}
    void SetUp() override { ASSERT_TRUE(mHost.Start()); }
    void TearDown() override { mHost.Stop(); }

    host::TestHost mHost;
    TmplPlaceOptionFileAccess mFile;
};

// Sets the process's file-creation mask while it lives.
class ScopedUmask {
public:
    // umask returns the mask it replaces, so this one call sets the new mask and also keeps the
    // old one for the destructor.
    explicit ScopedUmask(mode_t mask) : mPrevious(::umask(mask)) {}
    // Copying is deleted so that the previous mask is restored exactly once.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;
    ~ScopedUmask() { ::umask(mPrevious); }

private:
    mode_t mPrevious;
};

}  // namespace

TEST_F(TmplPlaceOptionFile, ReadsExactlyEightBytesAndMendsWhatPlacementCannotUse)
{
    struct Row {
        const char* name;
        std::optional<std::string> bytes;  // nullopt: no file
        bool read;
        int32 flags;
        int32 point;
    };
    // Each row gives the file's bytes and what the reader should report. Rows that read show the
    // mending: a point of 12, or of 0xFFFFFFFF (which is -1 as an int32), becomes 4, while 6 and 8
    // are kept. Flags with every bit set come back as 0x10107.
    const Row rows[] = {
        {"no file", std::nullopt, false, -7, -7},
        {"7 bytes", TmplPlaceOptionBytes(0x10001, 8).substr(0, 7), false, -7, -7},
        {"8 bytes", TmplPlaceOptionBytes(0x10001, 8), true, 0x10001, 8},
        // Not a file of the options: refused by its size.
        {"12 bytes", TmplPlaceOptionBytes(0x10100, 0) + "\x05\x00\x00\x00", false, -7, -7},
        {"point 12", TmplPlaceOptionBytes(0x10000, 12), true, 0x10000, 4},
        {"point -1", TmplPlaceOptionBytes(0, 0xFFFFFFFF), true, 0, 4},
        {"unknown flag bits", TmplPlaceOptionBytes(0xFFFFFFFF, 6), true, 0x10107, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's file so that each row sees only its own bytes;
        // std::filesystem::remove just returns false when no file is there.
        std::filesystem::remove(mFile.Path());
        if (row.bytes) {
            mFile.Put(*row.bytes);
        }
        int32 flags = -7;  // outputs stay as they were when nothing is read
        int32 point = -7;
        EXPECT_EQ(ReadTmplPlaceOptionFile(flags, point), row.read);
        EXPECT_EQ(flags, row.flags);
        EXPECT_EQ(point, row.point);
    }
}

TEST_F(TmplPlaceOptionFile, WritesEightLittleEndianBytesIntoAFolderMadeWithMode0755)
{
    // The fresh host has no option folder yet, so the writer must create it, and the mode check
    // below tests that folder.
    ASSERT_FALSE(std::filesystem::exists(mFile.Folder()));
    {
        // Without a mask the folder's mode is exactly what the writer asks for.
        ScopedUmask noMask(0);
        WriteTmplPlaceOptionFile(0x10001, 8);
    }
    // Little-endian with flags first: 0x10001 becomes 01 00 01 00, and 8 becomes 08 00 00 00.
    EXPECT_EQ(mFile.Bytes(), "01 00 01 00 08 00 00 00");
    struct stat folder {};
    ASSERT_EQ(::stat(mFile.Folder().c_str(), &folder), 0);
    // The mask drops the file-type bits of st_mode, keeping only the permission, set-id and sticky
    // bits.
    EXPECT_EQ(folder.st_mode & 07777, 0755u);

    // A longer file already in place is replaced whole rather than overwritten at its start, so
    // after the write only the eight new bytes remain.
    mFile.Put(std::string(20, 'x'));
    WriteTmplPlaceOptionFile(0x10107, 4);
    EXPECT_EQ(mFile.Bytes(), "07 01 01 00 04 00 00 00");
}

TEST_F(TmplPlaceOptionFile, AFileThatCannotBeWrittenIsLoggedWithItsPathAndTheReason)
{
    // A plain file where the folder should be.
    std::filesystem::create_directories(mHost.GetSettings().mUserPreferencesFolder);
    // A plain file sits at the folder's path, so creating the option file inside it fails with
    // "Not a directory".
    WriteTestFile(mFile.Folder(), "in the way");
    const std::string logPath = mHost.PathOf("trace.log");
    // The trace log goes to a file in the host's folder only around the one write, so its message
    // can be read back below.
    TraceLog::instance().setFileName(logPath);
    WriteTmplPlaceOptionFile(0x10000, 5);
    TraceLog::instance().setFileName(std::string());

    const std::optional<std::string> log = ReadTestFile(logPath);
    ASSERT_TRUE(log.has_value());
    // The message carries the file's full path in quotes, followed by the system's text for the
    // error.
    EXPECT_NE(log->find("[ERROR] template place options: \"" + mFile.Path() +
                        "\": cannot be written: Not a directory"),
              std::string::npos)
        << *log;
    // No alert shows it, so the host's problems do.
    ASSERT_FALSE(mHost.GetHost().GetProblems().empty());
    EXPECT_EQ(mHost.GetHost().GetProblems().back(), "the template place options are not saved: \"" +
                                                        mFile.Path() + "\": Not a directory");
    // The options are written again when the host stops; then they can be.
    std::filesystem::remove(mFile.Folder());
}

TEST_F(TmplPlaceOptionFile, AFileThatCannotBeReadStaysAsItIsAndIsReported)
{
    using Call = host::FileFaults::CallKind;
    struct Row {
        const char* name;
        const char* kind;  // "no permission", "failing disk", "link", "fifo" or "folder"
        const char* reason;
    };
    const Row rows[] = {
        {"no permission", "no permission", "Permission denied"},
        {"a disk that fails after the open", "failing disk", "Input/output error"},
        {"a link to a good file", "link", "it is a link, not a regular file"},
        {"a fifo", "fifo", "it is not a regular file (a device, fifo or socket)"},
        {"a folder", "folder", "it is a folder, not a regular file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // remove_all is used rather than remove, because the folder row leaves behind a folder
        // with an entry inside.
        std::filesystem::remove_all(mFile.Folder());
        const std::string kind = row.kind;
        host::FileFaults faults;
        mHost.UseFileSystemCalls(&faults);
        if (kind == "no permission") {
            mFile.Put(TmplPlaceOptionBytes(0x10001, 8));
            // Opening the file for reading fails with EACCES, which the row expects as "Permission
            // denied".
            faults.Fail(Call::kOpenForReading, "TmplPlaceOption.dat", EACCES, /*count=*/10);
        } else if (kind == "failing disk") {
            mFile.Put(TmplPlaceOptionBytes(0x10001, 8));
            // The open succeeds and the reads fail with EIO, which the row expects as
            // "Input/output error".
            faults.Fail(Call::kRead, "TmplPlaceOption.dat", EIO, /*count=*/10);
        } else if (kind == "link") {
            mFile.Put(TmplPlaceOptionBytes(0x10001, 8));
            std::filesystem::rename(mFile.Path(), mFile.Path() + ".real");
            // The link points at a file with good bytes, yet the reader still refuses it because
            // it is a link.
            std::filesystem::create_symlink(mFile.Path() + ".real", mFile.Path());
        } else if (kind == "fifo") {
            std::filesystem::create_directories(mFile.Folder());
            ASSERT_EQ(mkfifo(mFile.Path().c_str(), 0600), 0);
        } else {
            // A folder with an entry inside sits where the file should be.
            std::filesystem::create_directories(mFile.Path() + "/inside");
        }
        // symlink_status does not follow links, so the link row records a link rather than the
        // type of its target.
        const auto type = std::filesystem::symlink_status(mFile.Path()).type();
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();

        int32 flags = -7;
        int32 point = -7;
        // Every kind is refused and flags keeps its -7; the write that follows is refused too, for
        // the same reason.
        EXPECT_FALSE(ReadTmplPlaceOptionFile(flags, point));
        EXPECT_EQ(flags, -7);
        WriteTmplPlaceOptionFile(0x100, 5);
        // The real file calls are restored before the checks, so reading the bytes back is not hit
        // by the injected faults.
        mHost.UseFileSystemCalls(nullptr);

        EXPECT_EQ(std::filesystem::symlink_status(mFile.Path()).type(), type);
        // Only these three kinds have bytes to compare, and the good file must come through both
        // the failed read and the refused write unchanged.
        if (kind == "no permission" || kind == "failing disk" || kind == "link") {
            EXPECT_EQ(mFile.Bytes(), "01 00 01 00 08 00 00 00");
        }
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        // Each row adds exactly two problems, the read's first and then the save's, and both carry
        // the row's reason.
        ASSERT_EQ(problems.size(), problemsBefore + 2);
        EXPECT_EQ(problems[problemsBefore], "the template place options are not read: \"" +
                                                mFile.Path() + "\": " + row.reason);
        EXPECT_EQ(problems[problemsBefore + 1], "the template place options are not saved: \"" +
                                                    mFile.Path() + "\": " + row.reason);
    }
    std::filesystem::remove_all(mFile.Folder());
}

// The preferences folder's path is taken up to 1024 bytes, counted in bytes: a path of exactly
// that many bytes of folder names that are not ASCII (characters of two, three and four bytes)
// gives the option file's path; one byte more gives none, whatever the characters.
TEST(TmplPlaceOptionFilePath, APreferencesPathAtTheByteLimitIsTakenAndOneByteLongerIsNot)
{
    constexpr std::size_t kMostPreferencesPathBytes = 1024;
    const host::TemporaryFolder folder;
    for (const std::string character : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"}) {
        SCOPED_TRACE(character);
        // Each character gets its own subfolder under the temporary folder, named by its byte
        // count: 2, 3 or 4.
        std::string below = folder.Path() + "/" + std::to_string(character.size());
        // Folder names of whole characters, at most 240 bytes each, up to one byte short of
        // the limit; ASCII fills the rest.
        while (below.size() + 1 + character.size() < kMostPreferencesPathBytes) {
            std::string name;
            // Builds one folder name of whole characters: 120 two-byte, 80 three-byte or 60
            // four-byte characters, which is 240 bytes each time, unless less room is left below
            // the limit.
            while (name.size() + character.size() <= 240 &&
                   below.size() + 1 + name.size() + character.size() < kMostPreferencesPathBytes) {
                name += character;
            }
            below += "/" + name;
        }
        // Pads with ASCII to exactly 1023 bytes, one short of the limit.
        below += std::string(kMostPreferencesPathBytes - 1 - below.size(), 'x');
        ASSERT_EQ(below.size(), kMostPreferencesPathBytes - 1);
        // Tries 1023, 1024 and 1025 bytes: the first two give the option file's path and the last
        // gives an empty string.
        for (const std::string& path : {below, below + "y", below + "yz"}) {
            SCOPED_TRACE(path.size());
            // Only the preferences folder differs from the defaults, and none of these deep
            // folders is ever created, so the expected path comes from the setting alone.
            host::HostSettings settings = host::HostSettings::DefaultsUnder(folder.Path());
            settings.mUserPreferencesFolder = path;
            const host::HostEnvironment environment(settings);
            const std::string expected = path.size() <= kMostPreferencesPathBytes
                                             ? path + "/VERSOLIN/TmplPlaceOption.dat"
                                             : std::string();
            EXPECT_EQ(GetTmplPlaceOptionFilePath(), expected);
        }
    }
}

TEST_F(TmplPlaceOptionFile, ADamagedFileIsPutAsideByteForByteNamedAndNeverOverwritten)
{
    struct Row {
        const char* name;
        std::string bytes;
        const char* damage;
        bool renameFails;
    };
    // An eight-byte good file, which the rows extend or cut short.
    const std::string good = TmplPlaceOptionBytes(0x10001, 8);
    // A wrong size counts as damage, and nine, five and zero bytes are each reported with their
    // count. The last row repeats nine bytes but makes the move aside fail.
    const Row rows[] = {
        {"one stray byte", good + "\x7f", "it holds 9 bytes, not 8", false},
        {"cut", good.substr(0, 5), "it holds 5 bytes, not 8", false},
        {"empty", "", "it holds 0 bytes, not 8", false},
        {"one stray byte that cannot be moved aside", good + "\x7f", "it holds 9 bytes, not 8",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(mFile.Folder());
        mFile.Put(row.bytes);
        host::FileFaults faults;
        mHost.UseFileSystemCalls(&faults);
        if (row.renameFails) {
            // The fault names the aside file, so the rename that would move the damaged file aside
            // fails with EACCES.
            faults.Fail(host::FileFaults::CallKind::kRename, "TmplPlaceOption.dat.unreadable",
                        EACCES, /*count=*/10);
        }
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();

        int32 flags = -7;
        int32 point = -7;
        // The damaged file is not taken as options, and both outputs keep their -7.
        EXPECT_FALSE(ReadTmplPlaceOptionFile(flags, point));
        EXPECT_EQ(flags, -7);
        EXPECT_EQ(point, -7);
        // The write after the failed read shows whether the damaged file was moved out of the way
        // or still blocks saving.
        WriteTmplPlaceOptionFile(0x100, 5);
        mHost.UseFileSystemCalls(nullptr);

        const std::string path = mFile.Path();
        const std::string aside = path + ".unreadable";
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        if (row.renameFails) {
            // Where it cannot be moved, it stays where it is, byte for byte, and nothing is
            // saved over it.
            EXPECT_EQ(ReadTestFile(path), row.bytes);
            EXPECT_FALSE(std::filesystem::exists(aside));
            ASSERT_EQ(problems.size(), problemsBefore + 2);
            EXPECT_EQ(problems[problemsBefore],
                      "the template place options are not read: \"" + path + "\": " + row.damage +
                          "; it cannot be moved aside (Permission denied), so it stays as it is "
                          "and is not replaced");
            EXPECT_EQ(problems[problemsBefore + 1],
                      "the template place options are not saved: \"" + path + "\": " + row.damage +
                          "; it cannot be moved aside (Permission denied)");
            continue;
        }
        // The aside file holds the damaged bytes unchanged, even the empty row's zero bytes, and
        // the new options are written under the usual name.
        EXPECT_EQ(ReadTestFile(aside), row.bytes);
        EXPECT_EQ(mFile.Bytes(), "00 01 00 00 05 00 00 00");
        // Only one problem is added: once the damaged file is moved aside, the save succeeds and
        // reports nothing.
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        EXPECT_EQ(problems[problemsBefore], "the template place options are not read: \"" + path +
                                                "\": " + row.damage + "; kept as \"" + aside +
                                                "\", the defaults are used");
    }
    // Removes the option folder and its aside files so later tests start without them.
    std::filesystem::remove_all(mFile.Folder());
}
