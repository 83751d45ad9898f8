/*
 * Checks the palette panel manager. Showing and hiding a panel attach and detach its observers,
 * which the panel plug-in writes into its log. The tests also cover how a resize is constrained by
 * the panel view, how panel state persists across a host Restart, how a damaged saved state is
 * handled, and that unknown panel IDs are reported. The last test links a second plug-in whose
 * panel and menu tables are faulty, and expects the host's Start to fail and name each fault.
 * Expected logs are compared as exact strings, so the order of entries matters.
 */
#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/menus/MenuDefinition.h"
#include "host/ui/palettes/IPanelViewStates.h"
#include "host/ui/palettes/PanelDefinition.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"
#include "tests/host/ui/palettes/PaletteTestSupport.h"

using PanelMgrTest = PaletteTest;

// Attach goes panel boss observer, second observer, then the button's widget observer. kDetached
// lists the same three in reverse order.
static constexpr const char* kAttached = "attach; attach second; attach button; ";
static constexpr const char* kDetached = "detach button; detach second; detach; ";

TEST_F(PanelMgrTest, ShowingAndHidingAttachAndDetachEveryObserverOfThePanelOnce)
{
    // Before the panel has ever been shown, the utilities find no panel for its widget ID.
    InterfacePtr<IPanelUtils> utils(UtilsBoss::QueryUtils<IPanelUtils>());
    EXPECT_EQ(
        InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(kPanelPlugInNotesPanelWidgetID))
            .get(),
        nullptr);

    InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
    ASSERT_TRUE(panel);
    // Made (the view sets itself up in Init), then every observer of the panel boss, under
    // any IID, and of its widgets.
    EXPECT_EQ(TakeLog(), std::string("setup; ") + kAttached);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(
        InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(kPanelPlugInNotesPanelWidgetID))
            .get(),
        panel.get());

    struct Step {
        bool show;
        std::string log;
    };
    // Showing an already shown panel logs nothing, as does hiding a hidden one. A show after a
    // hide re-attaches without another "setup", because the panel already exists.
    const Step steps[] = {{true, ""}, {false, kDetached}, {false, ""}, {true, kAttached}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.show);
        if (step.show) {
            mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
        } else {
            mPalettes.HidePanel(kPanelPlugInNotesPanelWidgetID);
        }
        EXPECT_EQ(TakeLog(), step.log);
        EXPECT_EQ(mPalettes.IsPanelShown(kPanelPlugInNotesPanelWidgetID), step.show);
        EXPECT_EQ(panel->IsVisible(), step.show);
    }
    // The panel exists while hidden: the utilities still find it.
    mPalettes.HidePanel(kPanelPlugInNotesPanelWidgetID);
    EXPECT_EQ(
        InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(kPanelPlugInNotesPanelWidgetID))
            .get(),
        panel.get());
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(PanelMgrTest, AWidgetObserverHearsItsWidgetOnlyWhileThePanelIsShown)
{
    InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
    host::WidgetRobot robot(mHost, panel);
    TakeLog();
    robot.Click(kPanelPlugInRefreshWidgetID);
    EXPECT_EQ(TakeLog(), "refresh; ");
    mPalettes.HidePanel(kPanelPlugInNotesPanelWidgetID);
    TakeLog();
    mHost.Call([&] {
        InterfacePtr<ITriStateControlData> button(robot.Find(kPanelPlugInRefreshWidgetID),
                                                  UseDefaultIID());
        // The button's state is set through its control data inside a host call. With the panel
        // hidden, its widget observer is detached, so the log stays empty.
        button->SetState(ITriStateControlData::kSelected);
    });
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(PanelMgrTest, AResizeTakesTheSizeThePanelViewConstrainsItTo)
{
    InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
    ASSERT_TRUE(panel);
    struct Row {
        PMPoint proposed;
        PMPoint taken;
    };
    // At least 180 wide; 100 plus whole steps of 20 high.
    const Row rows[] = {
        {{150, 175}, {180, 160}},
        {{250, 100}, {250, 100}},
        {{200, 50}, {200, 100}},
        {{300.5, 219.9}, {300.5, 200}},
    };
    // Worked examples for the rows. (150, 175) becomes (180, 160): the width is raised to 180, and
    // 175 rounds down to 100 + 3 * 20. In (200, 50) the height is raised to 100. In (300.5, 219.9)
    // the width is kept and the height drops to 100 + 5 * 20 = 200.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proposed.X());
        EXPECT_EQ(mPalettes.ResizePanel(kPanelPlugInNotesPanelWidgetID, row.proposed), row.taken);
        // The frame keeps its origin at (0, 0) and takes exactly the constrained size.
        EXPECT_EQ(panel->GetFrame(), PMRect(0, 0, row.taken.X(), row.taken.Y()));
    }
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(PanelMgrTest, AfterARestartThePanelComesBackWithItsSizeAndIsSetUpAfterTheRead)
{
    mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID);
    // A height of 185 lies between steps and rounds down to 100 + 4 * 20 = 180.
    EXPECT_EQ(mPalettes.ResizePanel(kPanelPlugInNotesPanelWidgetID, PMPoint(240, 185)),
              PMPoint(240, 180));
    TakeLog();
    ASSERT_TRUE(mHost.Restart());
    // Stopping: the view writes its state, then the observers detach. Starting: the panel is
    // made (set up in Init), reads its state and sets up again, then is shown.
    EXPECT_EQ(TakeLog(), std::string("write; ") + kDetached + "setup; read; setup; " + kAttached);
    InterfacePtr<IControlView> panel = mPalettes.QueryPanel(kPanelPlugInNotesPanelWidgetID);
    ASSERT_TRUE(panel);
    // The constrained size written before the stop is read back after the start.
    EXPECT_EQ(panel->GetFrame(), PMRect(0, 0, 240, 180));
    EXPECT_TRUE(mPalettes.IsPanelShown(kPanelPlugInNotesPanelWidgetID));

    // Hidden when the host stops: it comes back hidden, its observers not attached.
    mPalettes.HidePanel(kPanelPlugInNotesPanelWidgetID);
    // The test drops its reference to the panel before the second restart and queries the panel
    // again afterwards.
    panel.reset();
    TakeLog();
    ASSERT_TRUE(mHost.Restart());
    // No detach or attach entries appear here. A hidden panel's observers are not attached, so
    // there is nothing to detach at stop or attach at start.
    EXPECT_EQ(TakeLog(), "write; setup; read; setup; ");
    EXPECT_FALSE(mPalettes.IsPanelShown(kPanelPlugInNotesPanelWidgetID));
    panel = mPalettes.QueryPanel(kPanelPlugInNotesPanelWidgetID);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetFrame(), PMRect(0, 0, 240, 180));
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(PanelMgrTest, ADamagedSavedStateIsReportedAndThePanelKeepsItsResourceFrame)
{
    // A three-byte saved state is stored for the panel in the workspace's panel view states, so
    // the panel's read after the restart runs short.
    InterfacePtr<IPanelViewStates> states(mHost.QueryWorkspace(), UseDefaultIID());
    ASSERT_TRUE(states);
    states->SetState(kPanelPlugInNotesPanelWidgetID, "abc");
    ASSERT_TRUE(mHost.Restart());
    // Made and read; the short block changes nothing, so the panel stays hidden.
    EXPECT_EQ(TakeLog(), "setup; read; setup; ");
    InterfacePtr<IControlView> panel = mPalettes.QueryPanel(kPanelPlugInNotesPanelWidgetID);
    ASSERT_TRUE(panel);
    // The short read leaves the frame untouched, so the panel keeps its resource size of 200 by
    // 120.
    EXPECT_EQ(panel->GetFrame(), PMRect(0, 0, 200, 120));
    EXPECT_FALSE(mPalettes.IsPanelShown(kPanelPlugInNotesPanelWidgetID));
    bool reported = false;
    // This error goes to the host's problem list rather than mReported, so the test scans that
    // list for it.
    for (const std::string& problem : mHost.GetHost().GetProblems()) {
        reported = reported || problem.find("read past the end") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(PanelMgrTest, AnUnknownPanelIsNeitherShownNorFound)
{
    // This ID is in the plug-in's range, but no panel is defined for it.
    const WidgetID unknown{kPanelPlugInPrefix + 0x99};
    EXPECT_FALSE(mPalettes.ShowPanel(unknown));
    EXPECT_FALSE(mPalettes.HidePanel(unknown));
    // The notes panel has not been shown in this test, so resizing it finds no panel, yields (0,
    // 0) and is reported.
    EXPECT_EQ(mPalettes.ResizePanel(kPanelPlugInNotesPanelWidgetID, PMPoint(200, 200)),
              PMPoint(0, 0));
    const std::string reported = mReported.str();
    EXPECT_NE(reported.find("cannot show the panel: no panel WidgetID(0x740099)"),
              std::string::npos)
        << reported;
    EXPECT_NE(reported.find("cannot resize the panel: no panel WidgetID(0x740001)"),
              std::string::npos)
        << reported;
}

// A plug-in whose panel and menu tables are wrong in every way the host checks.
static FactoryList gBrokenFactoryList;
// The only widget is the root panel widget, with class 0. The host rejects it because that class
// does not derive from the palette panel boss.
static constexpr WidgetDefinition kPlainWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{0x730001}, {0, 0, 100, 100}),
};
static constexpr ViewDefinition kBrokenViews[] = {{RsrcID{1}, kPlainWidgets, {}}};
// Panel 1 has a view but the wrong root class. Panel 2 names a view the plug-in never defines.
static constexpr PanelDefinition kBrokenPanels[] = {
    {RsrcID{1}, "Plain"},
    {RsrcID{2}, "Missing"},
};
// The first item has an empty menu path. The second names an action no plug-in defines.
static constexpr MenuDefinition kBrokenMenus[] = {
    {"", kPanelPlugInMarkAction, 1},
    {"Main:Broken", ActionID{0x730009}, 1},
};
static constexpr PluginResources kBrokenResources =
    PluginResources().Views(kBrokenViews).Panels(kBrokenPanels).Menus(kBrokenMenus);

TEST(PaletteResourcesTest, BrokenPanelAndMenuTablesStopTheStartNamingEachFault)
{
    const PlugIn broken(PluginID{0x730000}, gBrokenFactoryList, kBrokenResources, nullptr);
    std::ostringstream reported;
    host::StreamFailureSink sink(reported);
    host::TestHost testHost(
        host::TestHostOptions().LinkPlugIn(GetPanelPlugIn()).LinkPlugIn(&broken).ReportTo(sink));
    // Start fails, and all four faults are expected in the report, so checking does not stop at
    // the first fault.
    EXPECT_FALSE(testHost.Start());
    const std::string text = reported.str();
    for (const char* fault : {
             "panel of view RsrcID(0x1) of PluginID(0x730000): the root widget's class "
             "ClassID(0x0) does not derive from the palette panel boss",
             "panel of view RsrcID(0x2) of PluginID(0x730000): the plug-in defines no such view",
             "menu item of ActionID(0x740001) of PluginID(0x730000): the menu path is empty",
             "menu item of ActionID(0x730009) of PluginID(0x730000): no action "
             "ActionID(0x730009) is defined",
         }) {
        EXPECT_NE(text.find(fault), std::string::npos) << fault << " in:\n" << text;
    }
}
