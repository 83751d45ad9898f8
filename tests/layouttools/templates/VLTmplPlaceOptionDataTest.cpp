/*
 * Tests the workspace's template place-option data and how it is tied to the option file. The host
 * only starts once each test has prepared the file, so the data's starting values can be checked.
 * Setters and the two commands are expected to write both values to the file, while an unchanged
 * value writes nothing. Reading the workspace back takes the file's values over the stored ones.
 * OptionFileRenames counts writes by counting renames into the file's name, and FileFaults rows
 * make saving fail so the test can check that the old file and a problem remain.
 */
#include "layouttools/templates/IVLTmplPlaceOptionData.h"

#include "host/core/commands/ICommand.h"
#include "host/core/data/IIntData.h"
#include "host/core/files/WholeFile.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"
#include "tests/config/SessionCommandTestSupport.h"
#include "tests/layouttools/WorkspaceTestSupport.h"
#include "tests/layouttools/templates/TmplPlaceOptionTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

class VLTmplPlaceOptionData : public WorkspaceTest {
protected:
    VLTmplPlaceOptionData() : WorkspaceTest(IID_IVLTMPLPLACEOPTIONDATA), mFile(mHost) {}

    // Starts the host once the test has prepared the option file (see StartWithOptions).
    void SetUp() override {}
    void TearDown() override
    {
        mOptions.reset();
        WorkspaceTest::TearDown();
    }

    void StartWithOptions()
    {
        // The host is started here rather than in SetUp, after any option file the test has put in
        // place, so start-up reads that file.
        StartHost();
        mOptions = QueryWorkspaceData<IVLTmplPlaceOptionData>();
        ASSERT_NE(mOptions, nullptr);
    }
    std::string options() const
    {
        // Flags and point in decimal, separated by a space; for example, 0x10001 and 8 give "65537
        // 8".
        return std::to_string(mOptions->GetFlags()) + " " +
               std::to_string(mOptions->GetReferencePoint());
    }

    TmplPlaceOptionFileAccess mFile;
    InterfacePtr<IVLTmplPlaceOptionData> mOptions;
};

// The POSIX calls, counting each rename of the option file into place (each write of it).
class OptionFileRenames final : public host::FileSystemCalls {
public:
    int Rename(const char* from, const char* to) override
    {
        // The destination is matched by substring, so any name that contains the file's name, such
        // as an aside copy, is counted too.
        if (std::string(to).find("TmplPlaceOption.dat") != std::string::npos) {
            ++mCount;
        }
        // Passes the call on, so the rename still happens.
        return FileSystemCalls::Rename(from, to);
    }
    int mCount = 0;
};

}  // namespace

TEST_F(VLTmplPlaceOptionData, StartsFromTheOptionFileOrFromTheDefaults)
{
    struct Row {
        const char* name;
        std::optional<std::string> bytes;
        std::string expected;
    };
    // "0 4" is the default pair, used when the file is missing or short. A point of 12 is mended
    // to 4 while the flags are kept.
    const Row rows[] = {
        {"no file", std::nullopt, "0 4"},
        {"7 bytes", TmplPlaceOptionBytes(0x10001, 8).substr(0, 7), "0 4"},
        {"8 bytes", TmplPlaceOptionBytes(0x10001, 8), "65537 8"},
        {"point 12", TmplPlaceOptionBytes(0x10000, 12), "65536 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(mFile.Path());
        if (row.bytes) {
            mFile.Put(*row.bytes);
        }
        StartWithOptions();
        EXPECT_EQ(options(), row.expected);
        // Each row stops the host, so the next row starts up from its own file.
        mOptions.reset();
        StopHost();
    }
}

TEST_F(VLTmplPlaceOptionData, ASetterWritesBothValuesAndAnUnchangedValueWritesNothing)
{
    StartWithOptions();
    mHost.Call([&] { mOptions->SetPlaceOptionFlags(0x10001); });
    // Setting only the flags still writes both values, with the point at its default of 4.
    EXPECT_EQ(mFile.Bytes(), "01 00 01 00 04 00 00 00");
    mHost.Call([&] { mOptions->SetReferencePoint(8); });
    EXPECT_EQ(mFile.Bytes(), "01 00 01 00 08 00 00 00");
    // Both pairs of accessors share one field.
    mHost.Call([&] { mOptions->SetFlags(0x10100); });
    EXPECT_EQ(mOptions->GetPlaceOptionFlags(), 0x10100);
    EXPECT_EQ(mOptions->GetFlags(), 0x10100);
    // Three setters each changed a value, giving three dirty marks.
    EXPECT_EQ(DirtyCount(), 3);

    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // The file's time is set a day back, so any rewrite below would show up as a newer time.
    std::filesystem::last_write_time(mFile.Path(), old);
    mHost.Call([&] {
        mOptions->SetPlaceOptionFlags(0x10100);
        mOptions->SetFlags(0x10100);
        mOptions->SetReferencePoint(8);
    });
    // Setting values equal to the current ones leaves the file's time, its size and the dirty
    // count as they were.
    EXPECT_EQ(std::filesystem::last_write_time(mFile.Path()), old);
    EXPECT_EQ(std::filesystem::file_size(mFile.Path()), 8u);
    EXPECT_EQ(DirtyCount(), 3);
}

TEST_F(VLTmplPlaceOptionData, ReadingTheWorkspaceTakesTheFileNotTheStoredOptions)
{
    StartWithOptions();
    mHost.Call([&] {
        mOptions->SetPlaceOptionFlags(0x10000);
        mOptions->SetReferencePoint(6);
    });
    mOptions.reset();
    StopHost();  // the workspace keeps 0x10000 and 6
    // The file is changed while the host is stopped, to values that differ from the workspace's.
    mFile.Put(TmplPlaceOptionBytes(0x10002, 2));
    StartWithOptions();
    // 65538 and 2 are the file's 0x10002 and 2, not the workspace's 0x10000 and 6.
    EXPECT_EQ(options(), "65538 2");
}

// Stopping the host saves the workspace: the option file is written once, not again for the
// pass that counts the workspace's bytes first.
TEST_F(VLTmplPlaceOptionData, SavingTheWorkspaceWritesTheOptionFileOnce)
{
    OptionFileRenames renames;
    // The counting calls are in place before start, so every rename made by this host is seen.
    host::FileSystemCallsScope renamesCounted(mHost, renames);
    StartWithOptions();
    mHost.Call([&] { mOptions->SetReferencePoint(6); });
    // The setter's own write is counted before the stop and subtracted, leaving only the stop's
    // writes.
    const int beforeStop = renames.mCount;
    mOptions.reset();
    StopHost();
    EXPECT_EQ(renames.mCount - beforeStop, 1);
}

TEST_F(VLTmplPlaceOptionData, CommandsSetTheirValueAndAnnounceIt)
{
    StartWithOptions();
    ASSERT_EQ(ProcessCommandOn(mHost, kVLSetTmplPlaceOptionCmdBoss, mWorkspace.get(),
                               [](ICommand& command) {
                                   InterfacePtr<IVLTmplPlaceOptionData> input(&command,
                                                                              UseDefaultIID());
                                   ASSERT_NE(input, nullptr);
                                   // The test expects these two flags together to read back as
                                   // 65537, which is 0x10001.
                                   input->SetPlaceOptionFlags(kTmplPlaceFitToFrame |
                                                              kTmplPlaceKeepTextFrameProportions);
                               }),
              kSuccess);
    ASSERT_EQ(ProcessCommandOn(mHost, kVLSetTmplPlaceToolOptionCmdBoss, mWorkspace.get(),
                               [](ICommand& command) {
                                   // The tool-option command carries the reference point as an
                                   // IIntData.
                                   InterfacePtr<IIntData> point(&command, UseDefaultIID());
                                   ASSERT_NE(point, nullptr);
                                   point->Set(8);
                               }),
              kSuccess);
    EXPECT_EQ(options(), "65537 8");
    // The commands write the file as well, with both values, just as the setters do.
    EXPECT_EQ(mFile.Bytes(), "01 00 01 00 08 00 00 00");
    EXPECT_EQ(TakeBroadcasts(*mRecorder),
              "ClassID(0x3b7ca2) by ClassID(0x3b7ca7); ClassID(0x3b7d3c) by ClassID(0x3b7d3d); ");

    // Without an item the commands change and announce nothing.
    EXPECT_EQ(ProcessCommandOn(mHost, kVLSetTmplPlaceToolOptionCmdBoss, nullptr,
                               [](ICommand& command) {
                                   InterfacePtr<IIntData> point(&command, UseDefaultIID());
                                   point->Set(1);
                               }),
              kSuccess);
    // Sent without setting any value; with no item, it changes nothing.
    EXPECT_EQ(ProcessCommandOn(mHost, kVLSetTmplPlaceOptionCmdBoss, nullptr), kSuccess);
    EXPECT_EQ(options(), "65537 8");
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");
}

TEST_F(VLTmplPlaceOptionData, AnUnwritableFileKeepsTheNewOptionsInMemory)
{
    StartWithOptions();
    // A plain file where the folder should be makes the write fail.
    WriteTestFile(mFile.Folder(), "in the way");
    mHost.Call([&] { mOptions->SetReferencePoint(7); });
    // The new point is kept in memory even though the file could not be written.
    EXPECT_EQ(mOptions->GetReferencePoint(), 7);
    // Removed so that the write made when the host stops can succeed.
    std::filesystem::remove(mFile.Folder());
}

TEST_F(VLTmplPlaceOptionData, OptionsThatCannotBeSavedLeaveThePreviousFileAndAProblem)
{
    struct Row {
        const char* name;
        host::FileFaults::CallKind kind;
        const char* reason;
    };
    const Row rows[] = {
        {"the disk is full", host::FileFaults::CallKind::kWrite, "No space left on device"},
        {"the disk cannot sync", host::FileFaults::CallKind::kSync, "No space left on device"},
        {"the rename fails", host::FileFaults::CallKind::kRename, "No space left on device"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a good file holding 0x10001 and 8.
        mFile.Put(TmplPlaceOptionBytes(0x10001, 8));
        host::FileFaults faults;
        host::FileSystemCallsScope faultsInPlace(mHost, faults);
        StartWithOptions();
        // The fault is set after start, so start-up reads the good file. No count is given, and
        // the test expects exactly one call to fail.
        faults.Fail(row.kind, "TmplPlaceOption.dat", ENOSPC);
        mHost.Call([&] { mOptions->SetPlaceOptionFlags(0x100); });
        EXPECT_EQ(faults.GetFailedCount(), 1);
        // Whichever step failed, the old bytes remain and no leftover saving file sits beside
        // them.
        EXPECT_EQ(mFile.Bytes(), "01 00 01 00 08 00 00 00");
        EXPECT_TRUE(host::ListSavingFilesOf(mFile.Path()).empty());
        ASSERT_FALSE(mHost.GetHost().GetProblems().empty());
        // The reason shown is the text of the injected ENOSPC, so it is the same in every row.
        EXPECT_EQ(mHost.GetHost().GetProblems().back(),
                  "the template place options are not saved: \"" + mFile.Path() +
                      "\": " + row.reason);
        // The session keeps the options; the next write that works saves them.
        EXPECT_EQ(options(), "256 8");
        mOptions.reset();
        StopHost();
        // At stop the write no longer fails, and it saves 256 and 8.
        EXPECT_EQ(mFile.Bytes(), "00 01 00 00 08 00 00 00");
    }
}
