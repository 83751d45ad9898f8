/*
 * Tests the image-list option data kept on the workspace: its defaults, which setters mark the
 * workspace dirty, how option bits are set and tested, the set-options command with undo and redo,
 * and what survives a host restart. The fixture passes IID_IIMAGELISTOPTIONDATA to WorkspaceTest
 * and SetUp queries that interface from the workspace. describeVLImgLstOptionData flattens every
 * value into one string so a whole state is compared at once. The display values (thumbnails flag,
 * size, option bits) are saved and mark the workspace only on a real change, while the folder
 * settings are neither saved nor marked.
 */
#include "layouttools/images/IImageListOptionData.h"

#include "host/core/commands/ICommand.h"
#include "tests/config/SessionCommandTestSupport.h"
#include "tests/layouttools/WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class ImageListOptions : public WorkspaceTest {
protected:
    ImageListOptions() : WorkspaceTest(IID_IIMAGELISTOPTIONDATA) {}

    void SetUp() override
    {
        WorkspaceTest::SetUp();
        // mOptions is released in TearDown before the base tears the workspace down, so no
        // reference outlives it.
        mOptions = QueryWorkspaceData<IImageListOptionData>();
        ASSERT_NE(mOptions, nullptr);
    }
    void TearDown() override
    {
        mOptions.reset();
        WorkspaceTest::TearDown();
    }

    InterfacePtr<IImageListOptionData> mOptions;
};

// Every value of the options: "thumbnails 1 size 64 bits 0x0 data 1 document 0 folders []".
std::string describeVLImgLstOptionData(const IImageListOptionData& options)
{
    std::string folders;
    for (const WideString& folder : options.GetFolderList()) {
        // Folders are joined with ", " and no leading separator: {"/images", "/more"} gives
        // "/images, /more".
        folders += (folders.empty() ? "" : ", ") + PMString(folder).GetUTF8String();
    }
    char bits[16];
    // The bits print in hex; 16 bytes hold "0x", up to eight hex digits of an unsigned 32-bit
    // value and the terminator.
    std::snprintf(bits, sizeof bits, "0x%x", static_cast<unsigned>(options.GetOptionBits()));
    // std::to_string prints the size with six decimals, so 64 shows as "64.000000".
    return "thumbnails " + std::to_string(options.GetShowThumbnails()) + " size " +
           std::to_string(options.GetThumbnailSize()) + " bits " + bits + " data " +
           std::to_string(options.GetUseDataFolder()) + " document " +
           std::to_string(options.GetUseDocumentFolder()) + " folders [" + folders + "]";
}

// The state of a fresh workspace, and the state undo must bring back.
const char* const kDefaults = "thumbnails 1 size 64.000000 bits 0x0 data 1 document 0 folders []";

// Converts UTF-8 texts through PMString into the WideString list that SetFolderList takes.
std::vector<WideString> wide(const std::vector<std::string>& texts)
{
    std::vector<WideString> result;
    for (const std::string& text : texts) {
        result.emplace_back(PMString(text));
    }
    return result;
}

}  // namespace

TEST_F(ImageListOptions, AFreshWorkspaceHasTheDefaults)
{
    EXPECT_EQ(describeVLImgLstOptionData(*mOptions), kDefaults);
}

TEST_F(ImageListOptions, OnlyAChangedDisplayValueMarksTheWorkspace)
{
    struct Row {
        const char* name;
        std::function<void(IImageListOptionData&)> set;
        // How many times the setter is expected to mark the workspace.
        int32 marks;
    };
    const Row rows[] = {
        {"same thumbnails flag", [](auto& o) { o.SetShowThumbnails(kTrue); }, 0},
        {"same size", [](auto& o) { o.SetThumbnailSize(64.0); }, 0},
        // Sizes closer than 1e-8 are the same size.
        {"size 0.9e-8 larger", [](auto& o) { o.SetThumbnailSize(64.0 + 0.9e-8); }, 0},
        {"size 0.9e-8 smaller", [](auto& o) { o.SetThumbnailSize(64.0 - 0.9e-8); }, 0},
        {"same bits", [](auto& o) { o.SetOptionBits(0); }, 0},
        {"clearing a clear bit", [](auto& o) { o.SetOption(kImgLstOptionEPSOnly, kFalse); }, 0},
        {"all three the same", [](auto& o) { o.SetOptions(kTrue, 64.0, 0); }, 0},
        {"thumbnails off", [](auto& o) { o.SetShowThumbnails(kFalse); }, 1},
        {"size 2e-8 larger", [](auto& o) { o.SetThumbnailSize(64.0 + 2e-8); }, 1},
        {"EPS only", [](auto& o) { o.SetOption(kImgLstOptionEPSOnly, kTrue); }, 1},
        {"all three changed", [](auto& o) { o.SetOptions(kFalse, 32.0, 1); }, 3},
        // The folder settings are not saved and never mark the workspace.
        {"folder settings",
         [](auto& o) {
             o.SetUseDataFolder(kFalse);
             o.SetUseDocumentFolder(kTrue);
             o.SetFolderList(wide({"/images"}));
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the difference over this row's setter is checked, so earlier marks do not matter.
        const int32 before = DirtyCount();
        mHost.Call([&] { row.set(*mOptions); });
        EXPECT_EQ(DirtyCount() - before, row.marks);
        // Each row's changes are undone afterwards so the next row starts from the defaults; marks
        // from this reset land before the next row's "before" count.
        mHost.Call([&] {
            mOptions->SetOptions(kTrue, 64.0, 0);
            mOptions->SetUseDataFolder(kTrue);
            mOptions->SetUseDocumentFolder(kFalse);
            mOptions->SetFolderList({});
        });
    }
}

TEST_F(ImageListOptions, SetOptionSetsAndClearsOnlyTheMasksBits)
{
    // 0x6 holds two bits other than EPS only; setting EPS only then gives 0x7 and clearing it
    // gives 0x6 back, so EPS only is bit 0x1.
    mHost.Call([&] { mOptions->SetOptionBits(0x6); });
    mHost.Call([&] { mOptions->SetOption(kImgLstOptionEPSOnly, kTrue); });
    EXPECT_EQ(mOptions->GetOptionBits(), 0x7);
    EXPECT_EQ(mOptions->IsOptionSet(kImgLstOptionEPSOnly), kTrue);
    mHost.Call([&] { mOptions->SetOption(kImgLstOptionEPSOnly, kFalse); });
    EXPECT_EQ(mOptions->GetOptionBits(), 0x6);
    EXPECT_EQ(mOptions->IsOptionSet(kImgLstOptionEPSOnly), kFalse);
    // With bits 0x6, mask 0x3 shares only bit 0x2, yet IsOptionSet answers true: any set bit of
    // the mask is enough.
    EXPECT_EQ(mOptions->IsOptionSet(0x3), kTrue);
}

TEST_F(ImageListOptions, CommandStoresTheDisplayOptionsAndUndoRestoresThem)
{
    // Fills the command's own option data, including folder settings that the command does not
    // carry to the workspace.
    const auto fill = [](ICommand& command) {
        InterfacePtr<IImageListOptionData> input(&command, UseDefaultIID());
        ASSERT_NE(input, nullptr);
        input->SetOptions(kFalse, 96.0, kImgLstOptionEPSOnly);
        input->SetUseDataFolder(kFalse);
        input->SetUseDocumentFolder(kTrue);
        input->SetFolderList(wide({"/images"}));
    };
    ASSERT_EQ(ProcessCommandOn(mHost, kSetImgLstPanelOptionCmdBoss, mWorkspace.get(), fill),
              kSuccess);
    // The folder settings are not carried over.
    EXPECT_EQ(describeVLImgLstOptionData(*mOptions),
              "thumbnails 0 size 96.000000 bits 0x1 data 1 document 0 folders []");
    // Exactly one broadcast is expected from the command.
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7c83) by ClassID(0x3b7c88); ");

    // Undo restores the defaults and redo brings back the stored size of 96.
    ASSERT_TRUE(mHost.Undo(WorkspaceDataBase()));
    EXPECT_EQ(describeVLImgLstOptionData(*mOptions), kDefaults);
    ASSERT_TRUE(mHost.Redo(WorkspaceDataBase()));
    EXPECT_EQ(mOptions->GetThumbnailSize(), 96.0);

    // Without an item the command changes and announces nothing.
    EXPECT_EQ(ProcessCommandOn(mHost, kSetImgLstPanelOptionCmdBoss, nullptr, fill), kSuccess);
    EXPECT_EQ(mOptions->GetThumbnailSize(), 96.0);
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");
}

TEST_F(ImageListOptions, DisplayOptionsSurviveARestartAndFolderSettingsStartAtTheirDefaults)
{
    mHost.Call([&] {
        mOptions->SetOptions(kFalse, 128.5, kImgLstOptionEPSOnly);
        mOptions->SetUseDataFolder(kFalse);
        mOptions->SetUseDocumentFolder(kTrue);
        mOptions->SetFolderList(wide({"/images", "/more"}));
    });
    // The reference is dropped before the restart and queried again from the restarted host.
    mOptions.reset();
    RestartHost();
    mOptions = QueryWorkspaceData<IImageListOptionData>();
    ASSERT_NE(mOptions, nullptr);
    EXPECT_EQ(describeVLImgLstOptionData(*mOptions),
              "thumbnails 0 size 128.500000 bits 0x1 data 1 document 0 folders []");
    // A freshly loaded workspace starts with no dirty marks.
    EXPECT_EQ(DirtyCount(), 0);
}
