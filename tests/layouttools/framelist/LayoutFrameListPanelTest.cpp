/*
 * Drives the layout frame list panel as a user would, over a document that LayoutFrameTest fills
 * with numbered frames. The fixture adds the frames, shows the panel through PaletteActions and
 * wraps the panel and its tree in robots. The tests click rows, type into the number and place
 * fields, and press Apply or Show/Hide. They then check the selection, the frames' bounds and
 * numbers, the undo count and the alerts raised. Each row reads number :
 * (left,top)-(width,height), relative to the frame's spread and in ruler units. The last two tests
 * check the size limits the panel applies when it is resized.
 */
#include "host/core/ids/SelectionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/units/IUnitList.h"
#include "host/ui/units/IUnitPreferences.h"
#include "layouttools/framelist/LayoutFrmLstPanelView.h"
#include "tests/layouttools/frames/LayoutFrameTestSupport.h"

namespace SelectionActions = host::SelectionActions;

namespace {

// The layout frame list panel over a document with three frames, numbered 10, 2 and 1 (their
// labels listed by number), and a fourth, 7, on a second spread (whose pages start at
// (0, 864)).
class LayoutFrameListPanelTest : public LayoutFrameTest {
protected:
    void SetUp() override
    {
        LayoutFrameTest::SetUp();
        // Adds a second spread. Frames go on spread 0 until OnSpread(1), and the fixture switches
        // back to spread 0 afterwards.
        mLayout->AddSpread(1);
        mTen = AddFrame("10", PMRect(100, 50, 200, 120));
        mTwo = AddFrame("2", PMRect(72, 144, 144, 180));
        mOne = AddFrame("1", PMRect(10, 10, 60, 30));
        mLayout->OnSpread(1);
        // A pasteboard top of 900 is 36 below the second spread's top at 864, which is the 36
        // shown in the row for frame 7.
        mSeven = AddFrame("7", PMRect(10, 900, 60, 930));
        mLayout->OnSpread(0);
        mLayout->Finish();
        // The panel is shown only after Finish, once every frame is in place.
        ShowPanel();
    }
    void TearDown() override
    {
        mTree.reset();
        mPanel.reset();
        LayoutFrameTest::TearDown();
    }

    void ShowPanel()
    {
        // Both robots are dropped before the panel is shown again, then rebuilt over the view that
        // ShowPanel returns. This is why tests call it after HidePanel to get freshly built rows.
        mTree.reset();
        mPanel.reset();
        host::PaletteActions palettes(*mHost);
        InterfacePtr<IControlView> panel = palettes.ShowPanel(kVLLayoutFrameListPanelWidgetID);
        ASSERT_TRUE(panel);
        mPanel = std::make_unique<host::WidgetRobot>(*mHost, panel.get());
        mTree = std::make_unique<host::TreeRobot>(*mHost, mPanel->Find(kVLLayoutFrmTreeWidgetID));
    }
    void HidePanel() { host::PaletteActions(*mHost).HidePanel(kVLLayoutFrameListPanelWidgetID); }

    // Returns the label's parent in the hierarchy, that is, its group. Selection holds the group,
    // not the label.
    static UIDRef GroupOf(const UIDRef& label)
    {
        InterfacePtr<IHierarchy> hierarchy(label, UseDefaultIID());
        return UIDRef(label.GetDataBase(), hierarchy->GetParentUID());
    }
    // The five fields as shown: number, left, top, width, height.
    std::string Fields() const
    {
        // Joins the five shown texts with single spaces, for example "2 72 144 72 36".
        return mPanel->Read(kVLLayoutFrmNumberWidgetID).mShownText + " " +
               mPanel->Read(kVLLayoutFrmLeftWidgetID).mShownText + " " +
               mPanel->Read(kVLLayoutFrmTopWidgetID).mShownText + " " +
               mPanel->Read(kVLLayoutFrmWidthWidgetID).mShownText + " " +
               mPanel->Read(kVLLayoutFrmHeightWidgetID).mShownText;
    }
    void TypeFields(const std::string& number, const std::string& left, const std::string& top,
                    const std::string& width, const std::string& height)
    {
        mPanel->Type(kVLLayoutFrmNumberWidgetID, number);
        mPanel->Type(kVLLayoutFrmLeftWidgetID, left);
        mPanel->Type(kVLLayoutFrmTopWidgetID, top);
        mPanel->Type(kVLLayoutFrmWidthWidgetID, width);
        mPanel->Type(kVLLayoutFrmHeightWidgetID, height);
    }
    std::string ShowHideText() const
    {
        return mPanel->Read(kVLLayoutFrmShowHideButtonWidgetID).mShownText;
    }
    InterfacePtr<IDocumentLayer> FrameLayer() const
    {
        // Reads the manager's layer inside mHost->Call and queries IDocumentLayer on it.
        return InterfacePtr<IDocumentLayer>(mHost->Call([&] { return Manager()->GetLayerRef(); }),
                                            UseDefaultIID());
    }

    UIDRef mTen;
    UIDRef mTwo;
    UIDRef mOne;
    UIDRef mSeven;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
};

TEST_F(LayoutFrameListPanelTest, RowsListTheFramesByNumberRelativeToTheirSpreads)
{
    // Rows sort by the value of their numbers, so 10 comes last. Frame 2 at (72, 144)-(144, 180)
    // shows a width of 72 and a height of 36.
    EXPECT_EQ(mTree->Names(),
              (std::vector<std::string>{"1 : (10,10)-(50,20)", "2 : (72,144)-(72,36)",
                                        "7 : (10,36)-(50,30)", "10 : (100,50)-(100,70)"}))
        << mTree->Dump();
    // All frames are visible, so the button offers Hide All.
    EXPECT_EQ(ShowHideText(), "Hide All");
}

TEST_F(LayoutFrameListPanelTest, RowsFollowTheRulerUnits)
{
    mHost->Call([&] {
        InterfacePtr<IUnitPreferences> units(mHost->GetSession()->GetActiveContext(),
                                             UseDefaultIID());
        // At 72 points to 25.4 mm, 72, 144 and 36 points become 25.4, 50.8 and 12.7 mm.
        units->SetUnits(IUnitList::kMillimetres, IUnitList::kMillimetres);
    });
    HidePanel();
    // The rows are built when the panel is shown, so the panel is hidden and shown again to pick
    // up the new units.
    ShowPanel();
    EXPECT_EQ(mTree->Names().at(1), "2 : (25.4,50.8)-(25.4,12.7)");
    mHost->Call([&] {
        InterfacePtr<IUnitPreferences> units(mHost->GetSession()->GetActiveContext(),
                                             UseDefaultIID());
        // Horizontal units go back to points while vertical units stay in millimetres, so only the
        // x values return to 72.
        units->SetUnits(IUnitList::kPoints, IUnitList::kMillimetres);
    });
    HidePanel();
    ShowPanel();
    EXPECT_EQ(mTree->Names().at(1), "2 : (72,50.8)-(72,12.7)");
}

TEST_F(LayoutFrameListPanelTest, ADocumentWithoutTheFrameLayerShowsNoRows)
{
    mHost->NewDocument();
    // A new document has no frame layer, so the tree is empty while the button text stays at Hide
    // All.
    EXPECT_TRUE(mTree->Names().empty()) << mTree->Dump();
    EXPECT_EQ(ShowHideText(), "Hide All");
}

TEST_F(LayoutFrameListPanelTest, SelectingARowSelectsItsFrameAndFillsTheFields)
{
    // Row 1 is frame 2, and clicking it selects the group that holds the label.
    ASSERT_TRUE(mTree->Click(1));
    EXPECT_EQ(SelectionActions::GetSelectedItems(), UIDList(GroupOf(mTwo)));
    EXPECT_EQ(Fields(), "2 72 144 72 36");
    ASSERT_TRUE(mTree->Click(2));
    EXPECT_EQ(SelectionActions::GetSelectedItems(), UIDList(GroupOf(mSeven)));
    // Frame 7's top shows as 36, relative to its own spread.
    EXPECT_EQ(Fields(), "7 10 36 50 30");
}

TEST_F(LayoutFrameListPanelTest, SelectingAFrameInTheLayoutSelectsItsRowOnce)
{
    InterfacePtr<ISubject> selection(mHost->GetSession()->GetActiveContext()->GetContextSelection(),
                                     UseDefaultIID());
    // Records what the selection broadcasts, so the test can count selection changes.
    host::BroadcastRecorder deliveries(selection.get(), IID_ISELECTIONMANAGER);
    SelectionActions::Select(*mHost, UIDList(GroupOf(mTen)));
    // Gives the panel an idle pass to react to the selection.
    mHost->Idle();
    // Frame 10 sorts last, at row index 3.
    EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{3});
    EXPECT_EQ(Fields(), "10 100 50 100 70");
    // Only one broadcast arrives, so the panel's own row selection does not set off a second
    // selection change.
    EXPECT_EQ(deliveries.GetBroadcasts().size(), 1u);
    EXPECT_EQ(SelectionActions::GetSelectedItems(), UIDList(GroupOf(mTen)));

    // Two frames selected: the one found last fills the fields.
    UIDList both(GroupOf(mOne));
    both.Insert(GroupOf(mTwo).GetUID());
    SelectionActions::Select(*mHost, both);
    // Frame 2 was added to the list after frame 1, so it fills the fields.
    EXPECT_EQ(Fields(), "2 72 144 72 36");
}

TEST_F(LayoutFrameListPanelTest, NumbersOutOfRangeAreRefusedAndChangeNothing)
{
    // Row 0 is frame 1, and the loop checks that its number stays 1.
    ASSERT_TRUE(mTree->Click(0));
    for (const char* number : {"0", "1000000", "", "abc", "4294967297", "-3"}) {
        SCOPED_TRACE(number);
        const std::size_t alertsBefore = mHost->GetModals().GetRecords().size();
        TypeFields(number, "20", "20", "40", "40");
        ASSERT_TRUE(mPanel->Click(kVLLayoutFrmApplyButtonWidgetID));
        const auto& alerts = mHost->GetModals().GetRecords();
        // Each refused Apply raises exactly one alert.
        ASSERT_EQ(alerts.size(), alertsBefore + 1);
        EXPECT_EQ(alerts.back().mMessage, "0x3b7c00kVLLayoutFrameNoRangeErrorMsgKey");
        // A refused Apply leaves no undo step.
        EXPECT_EQ(UndoCount(), 0);
        EXPECT_EQ(NumberOf(mOne), "1");
    }
}

TEST_F(LayoutFrameListPanelTest, ApplyMovesResizesAndRenumbersTheFrame)
{
    struct Row {
        const char* number;
        const char* shown;
    };
    // The text is stored as typed once its value is in range.
    const Row rows[] = {{"999999", "999999"}, {"12ab", "12ab"}, {"1", "1"}};
    ASSERT_TRUE(mTree->Click(0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        TypeFields(row.number, "20", "30", "80", "40");
        ASSERT_TRUE(mPanel->Click(kVLLayoutFrmApplyButtonWidgetID));
        // Apply stores "12ab" as typed, even though its value reads as 12.
        EXPECT_EQ(NumberOf(mOne), row.shown);
        EXPECT_EQ(StoryTextOf(mOne), row.shown);
        // Left 20, top 30, width 80 and height 40 give the rectangle (20, 30, 100, 70).
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(mOne)), "(20, 30, 100, 70)");
        InterfacePtr<IHierarchy> group(GroupOf(mOne), UseDefaultIID());
        // The group's first child ends up with the same bounds.
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(UIDRef(db(), group->GetChildUID(0)))),
                  "(20, 30, 100, 70)");
    }
    // Each apply is one undo step.
    EXPECT_EQ(UndoCount(), 3);

    // A frame on the second spread moves relative to that spread.
    ASSERT_TRUE(mTree->Click(2));
    EXPECT_EQ(mTree->SelectedRows(), std::vector<int32>{2});
    EXPECT_EQ(Fields(), "7 10 36 50 30");
    TypeFields("7", "5", "6", "50", "30");
    ASSERT_TRUE(mPanel->Click(kVLLayoutFrmApplyButtonWidgetID));
    // The typed 5 and 6 are relative to the second spread's top at 864, so the top lands at 870
    // and the bottom at 900.
    EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(mSeven)), "(5, 870, 55, 900)");
}

// The place and size boxes take no number beyond the largest the host takes: the frame's edges
// made of them stay finite. What they refuse keeps the box's text, and Apply uses that.
TEST_F(LayoutFrameListPanelTest, PlaceAndSizeBeyondWhatTheHostTakesAreRefusedAsTyped)
{
    // A 1 followed by 308 zeros.
    const std::string hugeDigits = "1" + std::string(308, '0');
    struct Row {
        const char* name;
        WidgetID box;
        std::string typed;
        const char* boxName;
    };
    const Row rows[] = {
        {"a width of 1e308 in digits", kVLLayoutFrmWidthWidgetID, hugeDigits, "Width"},
        {"a height just beyond the limit", kVLLayoutFrmHeightWidgetID, "1000000000000001",
         "Height"},
        {"a left edge far out the other way", kVLLayoutFrmLeftWidgetID, "-10000000000000000",
         "Left"},
        {"a top that is no number", kVLLayoutFrmTopWidgetID, "abc", "Top"},
    };
    ASSERT_TRUE(mTree->Click(0));
    // These valid values give the bounds (20, 30, 100, 70), and the frame keeps them after each
    // refused entry.
    TypeFields("1", "20", "30", "80", "40");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string refusal;
        EXPECT_EQ(mPanel->TryType(row.box, row.typed, refusal), kFailure);
        EXPECT_EQ(refusal, std::string("The box \"") + row.boxName +
                               "\" takes a number from -1000000000000000 to 1000000000000000, "
                               "not \"" +
                               row.typed + "\".");
        ASSERT_TRUE(mPanel->Click(kVLLayoutFrmApplyButtonWidgetID));
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(mOne)), "(20, 30, 100, 70)");
    }
    // The largest number itself is taken.
    std::string refusal;
    // The limit itself is inside the range.
    EXPECT_EQ(mPanel->TryType(kVLLayoutFrmWidthWidgetID, "1000000000000000", refusal), kSuccess)
        << refusal;
}

TEST_F(LayoutFrameListPanelTest, TheListIsTheSameAfterSavingAndReopening)
{
    const std::vector<std::string> before = mTree->Names();
    const std::string path = mHost->PathOf("frames.indd");
    ASSERT_TRUE(mHost->SaveDocumentAs(Document(), path));
    // The layout builder is released before the document it built is closed.
    mLayout.reset();
    ASSERT_TRUE(mHost->CloseDocument(mHost->GetFrontDocument()));
    EXPECT_TRUE(mTree->Names().empty());
    ASSERT_NE(mHost->OpenDocument(path), nullptr);
    // Reopening the saved file rebuilds the same rows.
    EXPECT_EQ(mTree->Names(), before);
}

TEST_F(LayoutFrameListPanelTest, ShowHideTogglesTheLayerAndHiddenFramesAreNotSelected)
{
    // Hiding the layer is a single undo step.
    ASSERT_TRUE(mPanel->Click(kVLLayoutFrmShowHideButtonWidgetID));
    ASSERT_TRUE(FrameLayer());
    EXPECT_FALSE(FrameLayer()->IsVisible());
    EXPECT_EQ(ShowHideText(), "Show All");
    EXPECT_EQ(mPanel->Read(kVLLayoutFrmShowHideButtonWidgetID).mText, "0x3b7c00kVLShowAll");
    EXPECT_EQ(UndoCount(), 1);

    SelectionActions::DeselectAll(*mHost);
    // Clicking a row while the layer is hidden selects nothing.
    ASSERT_TRUE(mTree->Click(1));
    EXPECT_TRUE(SelectionActions::GetSelectedItems().IsEmpty());

    ASSERT_TRUE(mPanel->Click(kVLLayoutFrmShowHideButtonWidgetID));
    EXPECT_TRUE(FrameLayer()->IsVisible());
    EXPECT_EQ(ShowHideText(), "Hide All");
}

TEST(LayoutFrameListPanelSize, TheHeightSnapsToRowsAndBothHaveAMinimum)
{
    struct Row {
        const char* name;
        PMPoint proposed;
        PMPoint taken;
    };
    // A height of 230 drops to 220 while 240 stands. A height below 180 rises to 180, and a width
    // below 220 rises to 220.
    const Row rows[] = {
        {"230 high snaps down", PMPoint(300, 230), PMPoint(300, 220)},
        {"179 high is raised", PMPoint(300, 179), PMPoint(300, 180)},
        {"100 wide is raised", PMPoint(100, 200), PMPoint(220, 200)},
        {"a whole row", PMPoint(220, 240), PMPoint(220, 240)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConstrainLayoutFrameListSize(row.proposed), row.taken);
    }
}

TEST_F(LayoutFrameListPanelTest, ThePanelTakesTheConstrainedSize)
{
    // Resizing the panel to (100, 230) takes the constrained size (220, 220), the same result
    // ConstrainLayoutFrameListSize gives for that size.
    EXPECT_EQ(host::PaletteActions(*mHost).ResizePanel(kVLLayoutFrameListPanelWidgetID,
                                                       PMPoint(100, 230)),
              PMPoint(220, 220));
}

}  // namespace
