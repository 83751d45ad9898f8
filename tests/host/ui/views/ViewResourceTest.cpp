/*
 * Checks how views are built from plug-in view resources and how broken resources are refused. The
 * PanelTest tests read the widgets of a panel built from the test plug-in's resources, and build
 * more views beside it. The ViewResources tests link a one-off plug-in whose view table holds a
 * broken view, start a host over a temporary settings folder, and look for the expected message
 * among the host's problems. Each definition row gives a depth, a kind, a widget id and a frame,
 * and the depths describe the widget tree in order.
 */
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/session/Host.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "tests/host/ui/UITestSupport.h"

using host::WidgetState;

TEST_F(PanelTest, WidgetsGetTheirResourceValuesWithoutRedrawsOrBroadcasts)
{
    // mText is the resource key as stored and mShownText its translation; the key is marked
    // translatable, unlike typed text such as the text box's "start".
    const WidgetState box = mPanel->Read(kCheckBoxWidgetID);
    EXPECT_EQ(box.mKind, WidgetKind::kCheckBox);
    EXPECT_EQ(box.mFrame, PMRect(10, 10, 150, 30));
    EXPECT_EQ(box.mText, "kShowAllKey");
    EXPECT_EQ(box.mShownText, "Show all");
    EXPECT_TRUE(box.mTextTranslatable);
    EXPECT_EQ(box.mTriState, ITriStateControlData::kUnselected);

    EXPECT_EQ(mPanel->Read(kRadioBWidgetID).mTriState, ITriStateControlData::kSelected);
    const WidgetState list = mPanel->Read(kDropDownWidgetID);
    EXPECT_EQ(list.mEntries, (std::vector<std::string>{"kAlphaKey", "kBetaKey", "kGammaKey"}));
    EXPECT_EQ(list.mShownEntries, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(list.mSelected, 1);
    const WidgetState text = mPanel->Read(kTextBoxWidgetID);
    EXPECT_EQ(text.mText, "start");
    EXPECT_FALSE(text.mTextTranslatable);
    EXPECT_EQ(mPanel->Read(kIconBoxWidgetID).mPicture, kBoxOffPicture);
    EXPECT_EQ(mPanel->Read(kIconBoxWidgetID).mBoolean, false);
    EXPECT_FALSE(mPanel->Read(kGroupBoxWidgetID).mEnabled);
    EXPECT_FALSE(mPanel->Read(kHiddenBoxWidgetID).mVisible);
    EXPECT_EQ(mPanel->Read(kColorTextWidgetID).mKind, WidgetKind::kHostedView);
    EXPECT_EQ(BossOf(kColorTextWidgetID)->GetClass(), kTestColorTextWidgetBoss);
    EXPECT_EQ(BossOf(kPanelWidgetID)->GetClass(), kTestPanelBoss);
    EXPECT_EQ(BossOf(kNumberBoxWidgetID)->GetClass(), kNumberEditBoxWidgetBoss);

    // Only redraw counts are checked here: filling in resource values must not have invalidated
    // any of these widgets.
    for (WidgetID widget : {kPanelWidgetID, kCheckBoxWidgetID, kRadioBWidgetID, kDropDownWidgetID,
                            kGroupBoxWidgetID, kHiddenGroupWidgetID}) {
        EXPECT_EQ(mPanel->Read(widget).mInvalidations, 0) << widget;
    }
}

TEST_F(PanelTest, EachInstanceOfAViewIsATreeOfItsOwn)
{
    // Built from the same view resource as mPanel, but as a separate widget tree.
    host::WidgetRobot second(mHost,
                             host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestPanelView));

    // Clicking A in the second tree deselects B there, which shows the cluster works, while both
    // radios in the first panel keep their resource states.
    ASSERT_TRUE(second.Click(kRadioAWidgetID));

    // The first panel's cluster did not follow.
    EXPECT_EQ(mPanel->Read(kRadioAWidgetID).mTriState, ITriStateControlData::kUnselected);
    EXPECT_EQ(mPanel->Read(kRadioBWidgetID).mTriState, ITriStateControlData::kSelected);
    EXPECT_EQ(second.Read(kRadioBWidgetID).mTriState, ITriStateControlData::kUnselected);
}

TEST_F(PanelTest, ATreeViewKeepsItsRowStylesFromTheResource)
{
    host::WidgetRobot list(mHost,
                           host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestListView));
    // The row styles come straight from the widget's definition: one style, number 1, drawn with
    // kTestRowView.
    const WidgetDefinition* definition = list.Find(kListWidgetID)->GetDefinition();

    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->mRowStyles.size(), 1u);
    EXPECT_EQ(definition->mRowStyles[0].mStyle, 1);
    EXPECT_EQ(definition->mRowStyles[0].mRowView, kTestRowView);
}

TEST_F(PanelTest, AViewNoPlugInDefinesIsNotMade)
{
    std::string problem;
    // Ids in problems are written in hex, so RsrcID 999 appears as 0x3e7.
    EXPECT_EQ(host::InstantiateView(kUITestPlugInID, RsrcID{999}, &problem), nullptr);
    EXPECT_EQ(problem, "plug-in 0x7c0000 defines no view 0x3e7");
    // An unknown plug-in also gives no view; the message for that case is not checked.
    EXPECT_EQ(host::InstantiateView(PluginID{0x123}, kTestPanelView, &problem), nullptr);
}

// Broken view resources, each stopping the host's start with a message about it.
namespace broken {
// Two entries, used where a kind may not hold entries and where a selection of 2 runs one past the
// last index, 1.
constexpr const char* kTwoEntries[] = {"a", "b"};
// The first row must be the single root at depth 0; here it is at depth 1, so the allowed range is
// reported as 0 to 0.
constexpr WidgetDefinition kNoRoot[] = {
    Widget(1, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
};
// After a row at depth d, the next may sit from 1 to d + 1. After the root at 0 that is 1 to 1, so
// depth 2 is refused, and a second root at 0 in kTwoRoots is refused by the same bound.
constexpr WidgetDefinition kGap[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(2, WidgetKind::kCheckBox, WidgetID{2}, {0, 0, 10, 10}),
};
constexpr WidgetDefinition kTwoRoots[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(0, WidgetKind::kPanel, WidgetID{2}, {0, 0, 10, 10}),
};
constexpr WidgetDefinition kTextHoldsWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kStaticText, WidgetID{2}, {0, 0, 10, 10}),
    Widget(2, WidgetKind::kCheckBox, WidgetID{3}, {0, 0, 10, 10}),
};
constexpr WidgetDefinition kUnknownClass[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}).Class(ClassID{0x7C0FFF}),
};
// A drop-down built on the edit box class: the class exists but lacks the interface a drop-down
// needs, and the message gives both ids in hex.
constexpr WidgetDefinition kClassLacksData[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kDropDown, WidgetID{2}, {0, 0, 10, 10}).Class(kEditBoxWidgetBoss),
};
// Tri-states run 0, 1 and 2, so 3 is refused.
constexpr WidgetDefinition kBadState[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kCheckBox, WidgetID{2}, {0, 0, 10, 10}).State(3),
};
constexpr WidgetDefinition kEntriesOnText[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kEditBox, WidgetID{2}, {0, 0, 10, 10}).Entries(kTwoEntries),
};
constexpr WidgetDefinition kSelectionPastEnd[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kDropDown, WidgetID{2}, {0, 0, 10, 10}).Entries(kTwoEntries).Selected(2),
};
// A range is refused here on an edit box, and in kRangeUpsideDown on a number box whose lowest, 5,
// is above its highest, 1; both give the same message.
constexpr WidgetDefinition kRangeOnText[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kEditBox, WidgetID{2}, {0, 0, 10, 10}).Range(host::CountRange("n", 9)),
};
constexpr WidgetDefinition kRangeUpsideDown[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kNumberBox, WidgetID{2}, {0, 0, 10, 10})
        .Range(host::ValueRange("n", 5, 1)),
};
// Widget 2 is a radio, 3 a check box, and 4 appears twice. Each cluster below therefore points at
// a different fault: 3 is no radio, 4 is not unique, 9 is absent, and 2 lies in two clusters.
constexpr WidgetDefinition kRadios[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kRadioButton, WidgetID{2}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kCheckBox, WidgetID{3}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kRadioButton, WidgetID{4}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kRadioButton, WidgetID{4}, {0, 0, 10, 10}),
};
constexpr WidgetID kCheckBoxMember[] = {WidgetID{2}, WidgetID{3}};
constexpr WidgetID kTwiceInView[] = {WidgetID{4}};
constexpr WidgetID kMissing[] = {WidgetID{9}};
constexpr WidgetID kFirst[] = {WidgetID{2}};
constexpr RadioClusterDefinition kNotARadio[] = {{kCheckBoxMember}};
constexpr RadioClusterDefinition kRepeated[] = {{kTwiceInView}};
constexpr RadioClusterDefinition kAbsent[] = {{kMissing}};
constexpr RadioClusterDefinition kTwoClusters[] = {{kFirst}, {kFirst}};
constexpr WidgetDefinition kGood[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}),
};
// Two views with the same id 7 in one plug-in, used by the last test rather than by the table.
constexpr ViewDefinition kTwiceDefined[] = {{RsrcID{7}, kGood, {}}, {RsrcID{7}, kGood, {}}};
// View 8 (kGood) is defined beside each broken view: a view, but no row.
constexpr RowStyleDefinition kStyleOfView8[] = {{1, RsrcID{8}}};
// 99 names no view in the plug-in, reported as 0x63.
constexpr RowStyleDefinition kStyleOfView99[] = {{1, RsrcID{99}}};
// Row styles belong to tree views, so even a style naming an existing view is refused on a panel.
constexpr WidgetDefinition kRowStylesOnPanel[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{1}, {0, 0, 10, 10}).RowStyles(kStyleOfView8),
};
constexpr WidgetDefinition kTreeHoldsWidgets[] = {
    Widget(0, WidgetKind::kTreeView, WidgetID{1}, {0, 0, 10, 10}),
    Widget(1, WidgetKind::kCheckBox, WidgetID{2}, {0, 0, 10, 10}),
};
constexpr WidgetDefinition kMissingRowView[] = {
    Widget(0, WidgetKind::kTreeView, WidgetID{1}, {0, 0, 10, 10}).RowStyles(kStyleOfView99),
};
// View 8 exists but its panel is not a row, so this style is refused for what the view is, not for
// being missing.
constexpr WidgetDefinition kNotARowView[] = {
    Widget(0, WidgetKind::kTreeView, WidgetID{1}, {0, 0, 10, 10}).RowStyles(kStyleOfView8),
};
}  // namespace broken

TEST(ViewResources, ABrokenViewStopsTheStartAndSaysWhatIsWrong)
{
    struct Row {
        const char* name;
        ViewDefinition view;
        const char* problem;
    };
    const Row rows[] = {
        {"no widgets", {RsrcID{7}, {}, {}}, "view 0x7 of plug-in 0x7c0000 has no widgets"},
        {"a root not at depth 0",
         {RsrcID{7}, broken::kNoRoot, {}},
         "row 0 (widget 0x1): depth 1 does not fit the tree (expected 0 to 0)"},
        {"a row two levels deeper",
         {RsrcID{7}, broken::kGap, {}},
         "row 1 (widget 0x2): depth 2 does not fit the tree (expected 1 to 1)"},
        {"a second root",
         {RsrcID{7}, broken::kTwoRoots, {}},
         "row 1 (widget 0x2): depth 0 does not fit the tree (expected 1 to 1)"},
        {"a static text holding a widget",
         {RsrcID{7}, broken::kTextHoldsWidgets, {}},
         "row 1 (widget 0x2): holds widgets but is no container"},
        {"an unknown class",
         {RsrcID{7}, broken::kUnknownClass, {}},
         "row 0 (widget 0x1): unknown class 0x7c0fff"},
        {"a class without the kind's data",
         {RsrcID{7}, broken::kClassLacksData, {}},
         "row 1 (widget 0x2): class 0x3d02 lacks interface 0x637 (kind drop-down)"},
        {"a tri-state of 3",
         {RsrcID{7}, broken::kBadState, {}},
         "row 1 (widget 0x2): tri-state 3 is not 0, 1 or 2"},
        {"entries on an edit box",
         {RsrcID{7}, broken::kEntriesOnText, {}},
         "row 1 (widget 0x2): kind edit box has no entries to hold or select"},
        {"a selection past the end",
         {RsrcID{7}, broken::kSelectionPastEnd, {}},
         "row 1 (widget 0x2): selected entry 2 is not one of its 2 entries"},
        {"a range on an edit box",
         {RsrcID{7}, broken::kRangeOnText, {}},
         "row 1 (widget 0x2): a range is for number and measurement boxes, lowest first"},
        {"a range whose lowest is above its highest",
         {RsrcID{7}, broken::kRangeUpsideDown, {}},
         "row 1 (widget 0x2): a range is for number and measurement boxes, lowest first"},
        {"a check box in a cluster",
         {RsrcID{7}, broken::kRadios, broken::kNotARadio},
         "radio cluster member 0x3: is of kind check box, not a radio button"},
        {"a member twice in the view",
         {RsrcID{7}, broken::kRadios, broken::kRepeated},
         "radio cluster member 0x4: appears 2 times in the view (must be once)"},
        {"a member not in the view",
         {RsrcID{7}, broken::kRadios, broken::kAbsent},
         "radio cluster member 0x9: appears 0 times in the view (must be once)"},
        {"a member of two clusters",
         {RsrcID{7}, broken::kRadios, broken::kTwoClusters},
         "radio cluster member 0x2: in more than one cluster"},
        {"row styles on a panel",
         {RsrcID{7}, broken::kRowStylesOnPanel, {}},
         "row 0 (widget 0x1): kind panel has no rows (row styles and a shown root are for tree "
         "views)"},
        {"a tree view holding a widget",
         {RsrcID{7}, broken::kTreeHoldsWidgets, {}},
         "row 0 (widget 0x1): a tree view holds only the rows it makes"},
        {"a row style of a view not defined",
         {RsrcID{7}, broken::kMissingRowView, {}},
         "row 0 (widget 0x1), row style 1: no view 0x63 in the plug-in"},
        {"a row style of a view that is no row",
         {RsrcID{7}, broken::kNotARowView, {}},
         "row 0 (widget 0x1), row style 1: view 0x8 is no row (class 0x3d00 lacks interface "
         "0x671)"},
    };
    // The plug-in registers no factories; only its view table matters here.
    FactoryList noRecords;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // View 8 is added beside every broken view so the row-style cases have a defined target;
        // it is built from kGood.
        const ViewDefinition views[] = {row.view, {RsrcID{8}, broken::kGood, {}}};
        // The options pass plugIn by pointer, so it must outlive the host; declaring it before the
        // host makes it be destroyed after it.
        PlugIn plugIn(kUITestPlugInID, noRecords, PluginResources().Views(views), nullptr);
        // A fresh folder per row keeps settings written by one failed start away from the next.
        host::TemporaryFolder root;
        host::HostOptions options;
        options.mSettings = host::HostSettings::DefaultsUnder(root.Path());
        options.mLinkedPlugIns.push_back(&plugIn);
        host::Host host(options);

        ASSERT_EQ(host.Start(), kFailure);

        std::string problems;
        for (const std::string& problem : host.GetProblems()) {
            problems += problem + "\n";
        }
        // The problems are joined and searched for the expected text, so other problems reported
        // alongside do not fail the row; on a miss, all of them are printed.
        EXPECT_NE(problems.find(row.problem), std::string::npos) << problems;
    }
}

TEST(ViewResources, AViewDefinedTwiceByOnePlugInStopsTheStart)
{
    FactoryList noRecords;
    PlugIn plugIn(kUITestPlugInID, noRecords, PluginResources().Views(broken::kTwiceDefined),
                  nullptr);
    host::TemporaryFolder root;
    host::HostOptions options;
    options.mSettings = host::HostSettings::DefaultsUnder(root.Path());
    options.mLinkedPlugIns.push_back(&plugIn);
    host::Host host(options);

    ASSERT_EQ(host.Start(), kFailure);
    ASSERT_FALSE(host.GetProblems().empty());
    // Only the last reported problem is compared, word for word.
    EXPECT_EQ(host.GetProblems().back(), "view 0x7 of plug-in 0x7c0000 is defined twice");
}
