/*
 * Checks the panel plug-in's menus through the palette test actions and the session's action
 * manager. A choice returns an IActionManager::ChooseResult, and the plug-in's log shows what its
 * component was asked to do: "rebuild" when the menu is built, "state" when an item's enabling is
 * asked, and "do" when an action runs. Menu() turns the items that ReadMenu gives into one display
 * string each. A refused or unknown choice is expected in mReported; in every other test that
 * stream stays empty.
 */
#include "host/core/ids/PaletteIDs.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/actions/IActionManager.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"
#include "tests/host/ui/palettes/PaletteTestSupport.h"

using Result = IActionManager::ChooseResult;

class MenuTest : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        // The action manager is queried from the application. If it is missing, the fatal
        // assertion ends SetUp and gtest skips the test body.
        mActions = InterfacePtr<IActionManager>(application, UseDefaultIID());
        ASSERT_TRUE(mActions);
    }

    // The menu as the user sees it: "name" plus " (disabled)" or " (checked)", one per item.
    std::vector<std::string> Menu(const std::string& path)
    {
        std::vector<std::string> shown;
        for (const host::MenuItemState& item : mPalettes.ReadMenu(path)) {
            // Disabled takes precedence over checked, so an item that is both shows only "
            // (disabled)".
            shown.push_back(item.mName + (!item.mEnabled  ? " (disabled)"
                                          : item.mChecked ? " (checked)"
                                                          : ""));
        }
        return shown;
    }

    InterfacePtr<IActionManager> mActions;
};

TEST_F(MenuTest, ADisabledCustomEnabledItemIsRefusedAndReportedWithoutBeingPerformed)
{
    // No document is in front: the component answers 0.
    EXPECT_EQ(mPalettes.ChooseMenuItem(kPanelPlugInMenuPath, kPanelPlugInMarkAction),
              Result::kDisabled);
    // The log shows the menu being rebuilt and the mark item's state being asked, but no "do
    // mark", so the refused action never ran.
    EXPECT_EQ(TakeLog(), "rebuild; state mark; ");
    EXPECT_NE(mReported.str().find("the menu item ActionID(0x740001) of "
                                   "\"kPanelPlugInNotesMenu\" is disabled: the choice was "
                                   "refused"),
              std::string::npos)
        << mReported.str();
}

TEST_F(MenuTest, AnItemWithoutCustomEnablingIsPerformedWithoutAskingItsComponent)
{
    EXPECT_EQ(mPalettes.ChooseMenuItem(kPanelPlugInMenuPath, kPanelPlugInClearAction),
              Result::kPerformed);
    // There is no "state clear" entry here. An item without custom enabling is performed without
    // the component being consulted.
    EXPECT_EQ(TakeLog(), "rebuild; do clear; ");
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(MenuTest, DoActionPerformsADisabledActionDirectly)
{
    // Calling PerformAction directly skips the menu's enabled check. The action runs even with no
    // front document, and the log has no state query.
    mHost.Call([&] {
        mActions->PerformAction(mHost.GetSession()->GetActiveContext(), kPanelPlugInMarkAction);
    });
    EXPECT_EQ(TakeLog(), "do mark; ");
}

TEST_F(MenuTest, AnActionAnsweringThreeReadsBackAsChecked)
{
    ASSERT_TRUE(mHost.NewDocument());
    const std::string path = kPanelPlugInMenuPath;
    struct Step {
        bool choose;
        std::vector<std::string> menu;
    };
    // Each choice of Mark flips its checked state. The menu reads unchecked, then checked after
    // the first choice, then unchecked again after the second.
    const Step steps[] = {
        {false, {"Mark", "Clear", "Documents", "Untitled-1"}},
        {true, {"Mark (checked)", "Clear", "Documents", "Untitled-1"}},
        {true, {"Mark", "Clear", "Documents", "Untitled-1"}},
    };
    for (const Step& step : steps) {
        if (step.choose) {
            EXPECT_EQ(mPalettes.ChooseMenuItem(path, kPanelPlugInMarkAction), Result::kPerformed);
        }
        EXPECT_EQ(Menu(path), step.menu);
    }
    const std::vector<host::MenuItemState> items = mPalettes.ReadMenu(path);
    ASSERT_EQ(items.size(), 4u);
    // Positions come from the read-back. Mark sits at 1, and the document item for Untitled-1,
    // last in the menu, sits at 100.
    EXPECT_EQ(items[0].mPosition, 1);
    EXPECT_EQ(items[3].mPosition, 100);
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(MenuTest, ADynamicMenuShowsTheItemsItsComponentBuiltEachTimeItOpens)
{
    const std::string path = kPanelPlugInMenuPath;
    // With no document, Mark is disabled and nothing follows the Documents item.
    EXPECT_EQ(Menu(path), (std::vector<std::string>{"Mark (disabled)", "Clear", "Documents"}));
    IDocument* first = mHost.NewDocument();
    IDocument* second = mHost.NewDocument();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Menu(path),
              (std::vector<std::string>{"Mark", "Clear", "Documents", "Untitled-1", "Untitled-2"}));
    const ActionID firstDocument = kPanelPlugInFirstDocumentAction;
    // Dynamic items take consecutive ActionIDs from kPanelPlugInFirstDocumentAction, so the second
    // document's action is that value plus one.
    const ActionID secondDocument{kPanelPlugInFirstDocumentAction.Get() + 1};
    EXPECT_EQ(mActions->GetActionArea(secondDocument), PMString("Panel Test"));

    // Its items are chosen like any other: the first document comes to the front.
    EXPECT_EQ(mPalettes.ChooseMenuItem(path, firstDocument), Result::kPerformed);
    EXPECT_EQ(mHost.GetFrontDocument(), first);

    ASSERT_TRUE(mHost.CloseDocument(second));
    // Closing the document removes both its menu item and its action, which IsValidAction no
    // longer accepts.
    EXPECT_EQ(Menu(path), (std::vector<std::string>{"Mark", "Clear", "Documents", "Untitled-1"}));
    EXPECT_FALSE(mActions->IsValidAction(secondDocument));
    EXPECT_EQ(mReported.str(), "");

    // An item the menu does not have (any more) is reported.
    EXPECT_EQ(mPalettes.ChooseMenuItem(path, secondDocument), Result::kUnknownAction);
    EXPECT_NE(mReported.str().find("the menu \"kPanelPlugInNotesMenu\" has no item "
                                   "ActionID(0x740011)"),
              std::string::npos)
        << mReported.str();
}

TEST_F(MenuTest, ThePanelsCheckBoxTogglesTheHostsViewFlagShownInTheViewMenu)
{
    EXPECT_EQ(Menu("Main:&View"), (std::vector<std::string>{"View Flag"}));
    InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
    host::WidgetRobot robot(mHost, panel);
    // Each click on the panel's check box toggles the host's view flag, and the View menu reads
    // that same flag back as checked or not.
    robot.Click(kPanelPlugInFlagBoxWidgetID);
    EXPECT_EQ(Menu("Main:&View"), (std::vector<std::string>{"View Flag (checked)"}));
    robot.Click(kPanelPlugInFlagBoxWidgetID);
    EXPECT_EQ(Menu("Main:&View"), (std::vector<std::string>{"View Flag"}));
    // Choosing the menu item toggles the same flag from the menu side, so both paths share one
    // state.
    EXPECT_EQ(mPalettes.ChooseMenuItem("Main:&View", kToggleViewFlagActionID), Result::kPerformed);
    EXPECT_EQ(Menu("Main:&View"), (std::vector<std::string>{"View Flag (checked)"}));
    EXPECT_EQ(mReported.str(), "");
}
