/*
 * Exercises the image list panel's menu actions and buttons through the test host. It covers the
 * "Open with" entries built from links in the plug-in's resources folder, the apply buttons
 * against a text frame and a graphic frame, the image folder dialog and the list option dialog.
 * Most tests show the S-100 record first through the shared fixture, then answer each dialog by
 * registering a robot with Expect before choosing the menu action that opens it. Results are read
 * from the host's recorded process starts, a frame's links, broadcasts on the workspace and the
 * stored list options, also after a restart.
 */
#include "dataengine/tf/ImageFileField.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "resources/VLActions.h"
#include "tests/layouttools/images/ImageListTestSupport.h"

#include <algorithm>
#include <filesystem>

using imagelisttest::ImageListTest;
namespace fs = std::filesystem;

namespace {

// Resolves the first "true" program found to its real path, following links, so that an editor
// link points at a program that exits at once; it returns an empty string when neither path
// exists, which the caller asserts against.
std::string TrueProgram()
{
    for (const char* candidate : {"/usr/bin/true", "/bin/true"}) {
        if (fs::exists(candidate)) {
            return fs::canonical(candidate).string();
        }
    }
    return std::string();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size check comes first so that text.size() - end.size() cannot wrap around for a shorter
    // text; an empty end matches any text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

ActionID EditorAction(int32 index)
{
    // Editor actions are numbered one after another from kImgLstFirstEditorActionID, so index 1 is
    // the ID one past the first.
    return ActionID(kImgLstFirstEditorActionID.Get() + static_cast<uint32>(index));
}

}  // namespace

class ImageListActionsTest : public ImageListTest {
protected:
    std::string Resources(const std::string& name) const
    {
        // Links placed in this folder become the panel menu's "Open with" entries.
        return mHost.GetSettings().mPluginResourcesFolder + "/" + name;
    }
    InterfacePtr<IActionManager> Actions() const
    {
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        return InterfacePtr<IActionManager>(application, UseDefaultIID());
    }
    // The panel menu's editor entries (position 100 and up): "position name" each.
    std::vector<std::string> EditorEntries()
    {
        std::vector<std::string> entries;
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLImgLstPanelMenu)) {
            // Only items at position 100 or above count as editor entries; each becomes a line
            // such as "100 Open with Viewer".
            if (item.mPosition >= 100) {
                entries.push_back(std::to_string(static_cast<int>(item.mPosition)) + " " +
                                  item.mName);
            }
        }
        return entries;
    }
    // The editor entry's action named "Open with NAME"; kInvalidAction when none.
    ActionID EditorNamed(const std::string& name)
    {
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLImgLstPanelMenu)) {
            // The menu text has to match exactly, so an entry under any other wording gives
            // kInvalidAction.
            if (item.mName == "Open with " + name) {
                return item.mAction;
            }
        }
        return kInvalidAction;
    }
    void Choose(ActionID action)
    {
        // Every choice must be performed by the action manager, even one that then starts nothing.
        EXPECT_EQ(mPalettes.ChooseMenuItem(kVLImgLstPanelMenu, action),
                  IActionManager::ChooseResult::kPerformed);
    }
};

TEST_F(ImageListActionsTest, EditorEntriesOpenTheSelectedImageWithTheirApplication)
{
    const std::string program = TrueProgram();
    ASSERT_FALSE(program.empty());
    // Viewer links to the true program, while Editor links to a path that does not exist, a
    // dangling link.
    fs::create_symlink(program, Resources("Viewer"));
    fs::create_symlink(Resources("gone"), Resources("Editor"));
    ShowS100();

    std::vector<std::string> entries = EditorEntries();
    // The entries are sorted by their text, so the check is on the positions 100 and 101 and not
    // on the menu's order.
    std::sort(entries.begin(), entries.end());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].substr(0, 4), "100 ");
    EXPECT_EQ(entries[1].substr(0, 4), "101 ");
    const ActionID viewer = EditorNamed("Viewer");
    const ActionID editor = EditorNamed("Editor");
    ASSERT_NE(viewer, kInvalidAction);
    ASSERT_NE(editor, kInvalidAction);

    // Without a selected row nothing is asked for.
    Choose(viewer);
    // Choosing an entry with no row selected records no process start.
    EXPECT_TRUE(mHost.GetProcessStarts().empty());

    ASSERT_TRUE(mTree->Click(1));
    Choose(viewer);
    const std::vector<host::ProcessStart> starts = mHost.GetProcessStarts();
    ASSERT_EQ(starts.size(), 1u);
    // The recorded arguments are the link's resolved program, not the link itself, followed by the
    // image path of the selected row 1.
    EXPECT_EQ(starts[0].mArguments, (std::vector<std::string>{program, ImagePath("s-100_bk.jpg")}));
    EXPECT_FALSE(starts[0].mStarted);
    // The dangling link opens nothing.
    Choose(editor);
    EXPECT_EQ(mHost.GetProcessStarts().size(), 1u);

    // One link fewer: the first entry is renewed; the action past it (and its entry) stays
    // and opens nothing.
    fs::remove(Resources("Editor"));
    // Reading the menu again after the Editor link is removed rebuilds entry 100 for Viewer. The
    // action at index 1 stays registered but starts nothing, while index 0 starts a second
    // process.
    entries = EditorEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0], "100 Open with Viewer");
    EXPECT_TRUE(Actions()->IsValidAction(EditorAction(1)));
    Choose(EditorAction(1));
    EXPECT_EQ(mHost.GetProcessStarts().size(), 1u);
    Choose(EditorAction(0));
    EXPECT_EQ(mHost.GetProcessStarts().size(), 2u);
}

TEST_F(ImageListActionsTest, TheApplyButtonsApplyOnlyWhenTheSelectionTakesTheImage)
{
    ShowS100();
    host::LayoutBuilder layout(mHost);
    const UIDRef text = layout.AddTextFrame(PMRect(0, 0, 100, 50));
    const UIDRef frame = layout.AddGraphicFrame(PMRect(0, 100, 100, 200));
    layout.Finish();
    // Row 0's image, s-100.jpg, is the one either apply button places.
    ASSERT_TRUE(mTree->Click(0));

    // A text frame takes no image: nothing is applied.
    host::SelectionActions::Select(mHost, UIDList(text));
    // With the text frame selected, the apply button places nothing, so the graphic frame still
    // has no links.
    ASSERT_TRUE(mPanel->Click(kImgLstApplyButtonWidgetID));
    EXPECT_TRUE(host::LinksOf(frame).empty());

    host::SelectionActions::Select(mHost, UIDList(frame));
    // The alternate apply button places the row's image in the selected graphic frame, which
    // leaves one link to s-100.jpg.
    ASSERT_TRUE(mPanel->Click(kImgLstApplyAltButtonWidgetID));
    const std::vector<host::LinkNames> links = host::LinksOf(frame);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].mFileName, "s-100.jpg");
}

TEST_F(ImageListActionsTest, TheFolderDialogResetsTheImageRecordsOnlyWhenConfirmed)
{
    ShowS100();
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    // Broadcasts on the workspace under IID_IVLIMAGEDATA are recorded, so that each records reset
    // can be counted.
    host::BroadcastRecorder heard(workspace, IID_IVLIMAGEDATA);
    const std::string other = mHost.PathOf("other");
    UseImageFolders({mImages, other, mHost.PathOf("third")});

    // The dialog shows the first of the three folders with its own folder ticked and the data
    // folder not ticked; after cancelling, nothing is broadcast and all three folders stay.
    mHost.Expect(kVLImgFolderDialogRsrcID, [&](host::DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kImgFolderPathWidgetID).mText, mImages);
        EXPECT_EQ(dialog.Read(kImgFolderUseFolderWidgetID).mTriState,
                  ITriStateControlData::kSelected);
        EXPECT_EQ(dialog.Read(kImgFolderUseDataFolderWidgetID).mTriState,
                  ITriStateControlData::kUnselected);
        dialog.Cancel();
    });
    Choose(kImgLstFolderDialogActionID);
    EXPECT_TRUE(heard.GetBroadcasts().empty());
    EXPECT_EQ(Options()->GetFolderList().size(), 3u);

    // Confirmed as shown: only the first folder is kept, and the records are reset.
    mHost.Expect(kVLImgFolderDialogRsrcID,
                 [&](host::DialogRobot& dialog) { EXPECT_EQ(dialog.Ok(), WidgetID()); });
    // Confirming the dialog as shown keeps only the first folder and broadcasts exactly one reset
    // message.
    Choose(kImgLstFolderDialogActionID);
    ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kVLImageRecordsResetMessage);
    ASSERT_EQ(Options()->GetFolderList().size(), 1u);
    EXPECT_EQ(PMString(Options()->GetFolderList()[0]).GetUTF8String(), mImages);
    // The recorder is cleared so that the next check counts only the broadcasts of the next
    // dialog.
    heard.Clear();

    // The chooser fills the path; OK keeps that folder and resets the records.
    mHost.QueueChooserAnswer(other);
    mHost.Expect(kVLImgFolderDialogRsrcID, [&](host::DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Click(kImgFolderChooseButtonWidgetID));
        // The host's path text of the folder.
        EXPECT_TRUE(EndsWith(dialog.Read(kImgFolderPathWidgetID).mText, ":other"));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Choose(kImgLstFolderDialogActionID);
    ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kVLImageRecordsResetMessage);
    ASSERT_EQ(Options()->GetFolderList().size(), 1u);
    EXPECT_TRUE(EndsWith(PMString(Options()->GetFolderList()[0]).GetUTF8String(), ":other"));
    // "other" holds no image: the rows show S-100's images unfound.
    EXPECT_EQ(mPanel->Read(kImgLstCountTextWidgetID).mText, "3 / 3");

    // Unticking the folder empties the list; the button closes with it.
    mHost.Expect(kVLImgFolderDialogRsrcID, [&](host::DialogRobot& dialog) {
        // Unticking the folder disables the Choose button while the dialog is still open, and OK
        // then stores an empty folder list.
        EXPECT_TRUE(dialog.Click(kImgFolderUseFolderWidgetID));
        EXPECT_FALSE(dialog.Read(kImgFolderChooseButtonWidgetID).mEnabled);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Choose(kImgLstFolderDialogActionID);
    EXPECT_TRUE(Options()->GetFolderList().empty());
}

TEST_F(ImageListActionsTest, TheOptionDialogShowsAndStoresTheListOptions)
{
    ShowS100();
    struct Shown {
        PMReal stored;
        WidgetID chosen;
        bool fieldEnabled;
    };
    // 64 selects the fixed 64 button and 32.9 selects the 32 button. 50.7 matches no fixed size,
    // so it selects the custom button, and only in that case is the value field enabled; in every
    // case the field shows the stored value.
    for (const Shown& shown :
         {Shown{64.0, kImgLstSize64WidgetID, false}, Shown{50.7, kImgLstSizeCustomWidgetID, true},
          Shown{32.9, kImgLstSize32WidgetID, false}}) {
        SCOPED_TRACE(shown.stored);
        // The size is stored before the dialog opens, because the dialog reads it when it is
        // shown.
        Options()->SetThumbnailSize(shown.stored);
        mHost.Expect(kVLImgLstOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
            EXPECT_EQ(dialog.Read(shown.chosen).mTriState, ITriStateControlData::kSelected);
            EXPECT_EQ(dialog.Read(kImgLstSizeValueWidgetID).mEnabled, shown.fieldEnabled);
            EXPECT_EQ(dialog.Read(kImgLstSizeValueWidgetID).mValue, shown.stored);
            dialog.Cancel();
        });
        Choose(kImgLstOptionDialogActionID);
    }

    // Custom sizes out of range are refused by the box with an alert naming it and its range,
    // the box keeping its text; 50.7 is kept as 50.
    mHost.Expect(kVLImgLstOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Click(kImgLstSizeCustomWidgetID));
        const std::string shown = dialog.Read(kImgLstSizeValueWidgetID).mText;
        // The refused texts are zero, a negative number, a huge number, a value just under 8, a
        // value just over 512 and a word; each is refused without changing the box.
        for (const char* refused : {"0", "-4", "1e9", "7.9", "513", "x"}) {
            SCOPED_TRACE(refused);
            std::string refusal;
            EXPECT_EQ(dialog.TryType(kImgLstSizeValueWidgetID, refused, refusal), kFailure);
            EXPECT_NE(
                refusal.find("takes a number from 8 to 512, not \"" + std::string(refused) + "\""),
                std::string::npos)
                << refusal;
            EXPECT_EQ(dialog.Read(kImgLstSizeValueWidgetID).mText, shown);
        }
        EXPECT_TRUE(dialog.Type(kImgLstSizeValueWidgetID, "50.7"));
        EXPECT_TRUE(dialog.Click(kImgLstEPSOnlyWidgetID));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Choose(kImgLstOptionDialogActionID);
    EXPECT_EQ(Options()->GetThumbnailSize(), 50.0);
    // The EPS-only option is set by the same OK that stores the size.
    EXPECT_TRUE(Options()->IsOptionSet(kImgLstOptionEPSOnly));
    // The EPS option lists nothing of S-100; the list was refreshed after the dialog.
    EXPECT_TRUE(mTree->Names().empty());

    // After a restart both the size and the EPS option read back unchanged, so they are kept
    // beyond the session.
    RestartHost();
    EXPECT_EQ(Options()->GetThumbnailSize(), 50.0);
    EXPECT_TRUE(Options()->IsOptionSet(kImgLstOptionEPSOnly));
}

TEST_F(ImageListActionsTest, CancellingTheOptionDialogStillRefreshesTheList)
{
    ShowS100();
    // The option is set directly, with no refresh, so the empty list below can only come from the
    // refresh that follows the cancelled dialog.
    Options()->SetOption(kImgLstOptionEPSOnly, kTrue);
    mHost.Expect(kVLImgLstOptionDialogRsrcID, [&](host::DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kImgLstEPSOnlyWidgetID).mTriState, ITriStateControlData::kSelected);
        dialog.Cancel();
    });
    Choose(kImgLstOptionDialogActionID);
    EXPECT_TRUE(mTree->Names().empty());
}
