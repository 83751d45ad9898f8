/*
 * Tests the workspace's template file-list data, both through its own setters and through the
 * commands that set its folder and toggle its preview flag. The fixture queries the data once
 * WorkspaceTest has set up, and setFolder runs the folder command with the folder passed as the
 * command's string. The tests check what survives a restart, when the selected file is cleared,
 * the dirty count, the recorded broadcasts and undo. They also check that commands sent without an
 * item change nothing.
 */
#include "layouttools/templates/ITmplFileListData.h"

#include "host/core/commands/ICommand.h"
#include "tests/config/SessionCommandTestSupport.h"
#include "tests/layouttools/WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class VLTmplFileListData : public WorkspaceTest {
protected:
    VLTmplFileListData() : WorkspaceTest(IID_ITMPLFILELISTDATA) {}

    void SetUp() override
    {
        WorkspaceTest::SetUp();
        mList = QueryWorkspaceData<ITmplFileListData>();
        ASSERT_NE(mList, nullptr);
    }
    void TearDown() override
    {
        // The pointer is released before the base teardown, while the workspace it came from still
        // exists.
        mList.reset();
        WorkspaceTest::TearDown();
    }

    ErrorCode setFolder(const IPMUnknown* item, const std::string& folder)
    {
        // Runs the set-folder command on item with folder as the command's string; item may be
        // null.
        return ProcessCommandOn(mHost, kVLSetTmplFolderPathCmdBoss, item,
                                [&](ICommand& command) { SetCommandString(command, folder); });
    }
    std::string folder() const { return PMString(mList->GetTemplateFolder()).GetUTF8String(); }

    InterfacePtr<ITmplFileListData> mList;
};

}  // namespace

TEST_F(VLTmplFileListData, FolderAndPreviewFlagSurviveARestartTheSelectedFileDoesNot)
{
    EXPECT_EQ(folder(), "");
    EXPECT_EQ(mList->GetPreviewFlag(), kFalse);
    ASSERT_EQ(setFolder(mWorkspace.get(), "/templates/spring"), kSuccess);
    ASSERT_EQ(ProcessCommandOn(mHost, kVLChangeTmplPreviewFlagCmdBoss, mWorkspace.get()), kSuccess);
    mList->SetSelectedFile(IDFile::FromPOSIXPath("/templates/spring/page.indd"));
    // The pointer belongs to this session, so it is dropped before the restart and queried again
    // afterwards.
    mList.reset();

    RestartHost();
    mList = QueryWorkspaceData<ITmplFileListData>();
    ASSERT_NE(mList, nullptr);
    EXPECT_EQ(folder(), "/templates/spring");
    EXPECT_EQ(mList->GetPreviewFlag(), kTrue);
    // Only the folder and the preview flag are kept across the restart; the selection and the file
    // list start out empty.
    EXPECT_TRUE(mList->GetSelectedFile().IsEmpty());
    EXPECT_TRUE(mList->GetTemplateFileList().empty());
}

TEST_F(VLTmplFileListData, TheSameFolderKeepsTheSelectedFileAnotherClearsIt)
{
    ASSERT_EQ(setFolder(mWorkspace.get(), "/templates/spring"), kSuccess);
    const IDFile page = IDFile::FromPOSIXPath("/templates/spring/page.indd");
    mList->SetSelectedFile(page);
    EXPECT_EQ(DirtyCount(), 1);

    // Setting the same folder again keeps the selection and leaves the dirty count at 1, while a
    // different folder clears the selection and raises the count to 2.
    ASSERT_EQ(setFolder(mWorkspace.get(), "/templates/spring"), kSuccess);
    EXPECT_EQ(mList->GetSelectedFile(), page);
    EXPECT_EQ(DirtyCount(), 1);

    ASSERT_EQ(setFolder(mWorkspace.get(), "/templates/autumn"), kSuccess);
    EXPECT_TRUE(mList->GetSelectedFile().IsEmpty());
    EXPECT_EQ(DirtyCount(), 2);
    // Each command announces the folder, changed or not.
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7ca0) by ClassID(0x3b7ca5); "
                                          "ClassID(0x3b7ca0) by ClassID(0x3b7ca5); "
                                          "ClassID(0x3b7ca0) by ClassID(0x3b7ca5); ");

    // One undo takes back only the last command, so the folder returns to the one set before it.
    ASSERT_TRUE(mHost.Undo(WorkspaceDataBase()));
    EXPECT_EQ(folder(), "/templates/spring");
}

TEST_F(VLTmplFileListData, ThePreviewCommandTwiceRestoresTheFlagAndAnnouncesTwice)
{
    ASSERT_EQ(ProcessCommandOn(mHost, kVLChangeTmplPreviewFlagCmdBoss, mWorkspace.get()), kSuccess);
    EXPECT_EQ(mList->GetPreviewFlag(), kTrue);
    ASSERT_EQ(ProcessCommandOn(mHost, kVLChangeTmplPreviewFlagCmdBoss, mWorkspace.get()), kSuccess);
    EXPECT_EQ(mList->GetPreviewFlag(), kFalse);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7ca1) by ClassID(0x3b7ca6); "
                                          "ClassID(0x3b7ca1) by ClassID(0x3b7ca6); ");
    ASSERT_TRUE(mHost.Undo(WorkspaceDataBase()));
    EXPECT_EQ(mList->GetPreviewFlag(), kTrue);
}

TEST_F(VLTmplFileListData, NotifyChangedAsksTheListToReadTheFolderAgain)
{
    mHost.Call([&] { mList->NotifyChanged(); });
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7ca3) by ClassID(0x3f40); ");
}

TEST_F(VLTmplFileListData, CommandsWithoutAnItemChangeAndAnnounceNothing)
{
    // With a null item neither command changes the data, yet each one still returns kSuccess.
    ASSERT_EQ(setFolder(nullptr, "/templates/spring"), kSuccess);
    ASSERT_EQ(ProcessCommandOn(mHost, kVLChangeTmplPreviewFlagCmdBoss, nullptr), kSuccess);
    EXPECT_EQ(folder(), "");
    EXPECT_EQ(mList->GetPreviewFlag(), kFalse);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");
}
