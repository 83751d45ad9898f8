/*
 * Drives the template list panel through its widgets. Each test shows the panel and picks a folder
 * with its button by queueing the chooser's answer. It then reads the tree's rows, the workspace's
 * selected template, the row style, the panel menu or the panel sizes after a resize. The robots
 * wrap the shown panel and its tree and are built again for every test.
 */
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "resources/VLActions.h"
#include "tests/layouttools/templates/TemplateTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

using templatetest::TemplateTest;

// The template list panel shown, its folder chosen with its button.
class TmplFileLstPanelTest : public TemplateTest {
protected:
    TmplFileLstPanelTest() : mPalettes(mHost) {}

    void SetUp() override
    {
        TemplateTest::SetUp();
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLTmplFileLstPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        // The tree is found inside the panel, so its robot can only be built after the panel
        // robot.
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kVLTmplFileTreeWidgetID));
    }
    void TearDown() override
    {
        // Both robots are released before the base TearDown stops the host, the tree first because
        // it was found inside the panel.
        mTree.reset();
        mPanel.reset();
        TemplateTest::TearDown();
    }

    void ChooseFolder(const std::string& folder)
    {
        // The answer must be queued before the click, because the button's action opens the folder
        // chooser, which takes the queued folder.
        mHost.QueueChooserAnswer(folder);
        ASSERT_TRUE(mPanel->Click(kVLTmplFolderButtonWidgetID));
    }
    std::set<std::string> Rows() const
    {
        const std::vector<std::string> names = mTree->Names();
        // Rows are compared as a set, so the tree's order does not matter.
        return std::set<std::string>(names.begin(), names.end());
    }
    std::string SelectedTemplate() const
    {
        return QueryWorkspaceData<ITmplFileListData>()->GetSelectedFile().GetPOSIXPath();
    }
    int32 RowIndex(const std::string& name) const
    {
        const std::vector<std::string> names = mTree->Names();
        // Answers the row count when the name is absent, one past the last row.
        return static_cast<int32>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    int32 RowStyle() const
    {
        InterfacePtr<ITreeViewWidgetMgr> rows(mPanel->Find(kVLTmplFileTreeWidgetID),
                                              UseDefaultIID());
        // -1 stands for a tree without a row manager.
        return rows ? rows->GetStyle() : -1;
    }
    bool PreviewChecked()
    {
        for (const host::MenuItemState& item : mPalettes.ReadMenu(kVLTmplFileListPanelMenu)) {
            if (item.mAction == kVLTmplPreviewActionID) {
                return item.mChecked;
            }
        }
        // A menu without the preview item reads as unchecked.
        return false;
    }
    void ChooseMenuItem(ActionID action)
    {
        EXPECT_EQ(mPalettes.ChooseMenuItem(kVLTmplFileListPanelMenu, action),
                  IActionManager::ChooseResult::kPerformed);
    }

    host::PaletteActions mPalettes;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
};

TEST_F(TmplFileLstPanelTest, TheFolderButtonListsTheFoldersDocumentsOnly)
{
    ChooseFolder(mFolder);
    // The button ran the folder action: its chooser was shown.
    ASSERT_FALSE(mHost.GetModals().GetRecords().empty());
    EXPECT_EQ(mHost.GetModals().GetRecords().back().mKind, host::ModalKind::kFolderChooser);
    // Only a.indd and B.INDD are listed: c.indt, ._d.indd and the subfolder's x.indd are left out,
    // and the case of the extension does not matter.
    EXPECT_EQ(Rows(), (std::set<std::string>{"a.indd", "B.INDD"}));
    EXPECT_EQ(mPanel->Read(kVLTmplFolderTextWidgetID).mText, mFolder);
    EXPECT_EQ(QueryWorkspaceData<ITmplFileListData>()->GetTemplateFolder(),
              WideString(mFolder.c_str()));
}

TEST_F(TmplFileLstPanelTest, SelectingARowSelectsItsTemplateUntilTheFolderChanges)
{
    ChooseFolder(mFolder);
    ASSERT_TRUE(mTree->Click(RowIndex("B.INDD")));
    EXPECT_EQ(SelectedTemplate(), mFolder + "/B.INDD");
    EXPECT_EQ(mHost.Call([&] { return Facade()->HasSelectedTemplate(); }), kTrue);

    // A refresh lists the same folder again and keeps the selection.
    ChooseMenuItem(kVLTmplRefreshActionID);
    EXPECT_EQ(Rows(), (std::set<std::string>{"a.indd", "B.INDD"}));
    EXPECT_EQ(SelectedTemplate(), mFolder + "/B.INDD");

    ChooseFolder(mFolder + "/sub");
    EXPECT_EQ(Rows(), (std::set<std::string>{"x.indd"}));
    // A new folder clears the selection to an empty path.
    EXPECT_EQ(SelectedTemplate(), "");
    EXPECT_EQ(mHost.Call([&] { return Facade()->HasSelectedTemplate(); }), kFalse);
}

TEST_F(TmplFileLstPanelTest, ThePreviewSwitchesTheRowStyleAndFitsThePanelToItsRows)
{
    ChooseFolder(mFolder);
    EXPECT_EQ(RowStyle(), kVLTmplFileRowStyle);
    EXPECT_FALSE(PreviewChecked());
    // The panel is asked for 200 x 150 and plain rows give 200 x 143, while preview rows below
    // give 200 x 115, so the height is fitted to the rows of each style.
    EXPECT_EQ(mPalettes.ResizePanel(kVLTmplFileLstPanelWidgetID, PMPoint(200, 150)),
              PMPoint(200, 143));

    ChooseMenuItem(kVLTmplPreviewActionID);
    EXPECT_EQ(RowStyle(), kVLTmplFilePreviewRowStyle);
    EXPECT_TRUE(PreviewChecked());
    EXPECT_EQ(mPalettes.ResizePanel(kVLTmplFileLstPanelWidgetID, PMPoint(200, 150)),
              PMPoint(200, 115));
    // Too small either way: widened and raised.
    EXPECT_EQ(mPalettes.ResizePanel(kVLTmplFileLstPanelWidgetID, PMPoint(100, 50)),
              PMPoint(160, 115));

    ChooseMenuItem(kVLTmplPreviewActionID);
    EXPECT_EQ(RowStyle(), kVLTmplFileRowStyle);
    EXPECT_FALSE(PreviewChecked());
    // The same too-small request with plain rows gets 160 x 103: the same minimum width, but a
    // height fitted to plain rows.
    EXPECT_EQ(mPalettes.ResizePanel(kVLTmplFileLstPanelWidgetID, PMPoint(100, 50)),
              PMPoint(160, 103));
}

TEST_F(TmplFileLstPanelTest, RowsWithThePreviewHandTheirTemplateToThePreviewControl)
{
    // Preview is turned on before the folder is chosen, so the rows are built in the preview
    // style.
    ChooseMenuItem(kVLTmplPreviewActionID);
    ChooseFolder(mFolder);
    ASSERT_EQ(Rows().size(), 2u);
    host::WidgetRobot row(mHost, mTree->Row(RowIndex("a.indd")));
    InterfacePtr<IWidgetFileData> preview = row.Query<IWidgetFileData>(kVLTmplFilePreviewWidgetID);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetIDFile().GetPOSIXPath(), mFolder + "/a.indd");
}

TEST_F(TmplFileLstPanelTest, AFolderNamedLikeADocumentIsNoTemplate)
{
    // A directory named folder.indd, with a subdirectory inside it, must not show as a row.
    std::filesystem::create_directories(mFolder + "/folder.indd/inside");
    ChooseFolder(mFolder);
    EXPECT_EQ(Rows(), (std::set<std::string>{"a.indd", "B.INDD"}));
}
