/*
 * Checks how widgets in a panel tree pass state down to what they hold and how they find one
 * another. The PanelTest tests reach widgets of a test panel through mPanel->Find, change a
 * container and then read the state of what it holds. ListRowsTest builds a list panel and adds
 * two rows made from one row resource, so both rows hold widgets with the same IDs and the tests
 * can show which one each search reaches. Searches go down (FindWidget), up and then down
 * (QueryRelatedWidget), or only up (QueryParentFor). The last tests move and remove widgets and
 * check the parent links that result.
 */
#include "host/core/session/UtilsBoss.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "host/ui/widgets/IWidgetUtils.h"
#include "tests/host/ui/UITestSupport.h"

TEST_F(PanelTest, EnablingAContainerAppliesToEverythingBelowIt)
{
    IControlView* group = mPanel->Find(kGroupWidgetID);
    IControlView* box = mPanel->Find(kGroupBoxWidgetID);
    // The group is disabled in the resource, so its box is too.
    EXPECT_FALSE(box->IsEnabled());

    // Enabling the group reaches the box one level down, and the box counts one invalidation from
    // it.
    group->Enable();
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(box->GetInvalidationCount(), 1);

    // With kFalse the box is still disabled, but it is not invalidated, so its count stays at 1.
    group->Disable(/*invalidate=*/kFalse);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_EQ(box->GetInvalidationCount(), 1);
}

TEST_F(PanelTest, HidingOrHighlightingAContainerAppliesToWhatItHolds)
{
    IControlView* group = mPanel->Find(kHiddenGroupWidgetID);
    IControlView* box = mPanel->Find(kHiddenBoxWidgetID);
    EXPECT_FALSE(box->IsVisible());

    // Showing the group shows the box. Hiding the box afterwards leaves the group visible, so
    // visibility passes down and never up.
    group->Show();
    EXPECT_TRUE(box->IsVisible());
    box->Hide();
    EXPECT_FALSE(box->IsVisible());
    EXPECT_TRUE(group->IsVisible());

    EXPECT_FALSE(box->IsHighlighted());
    // Highlighting also passes down to the box but not up to the panel root above the group.
    group->SetHighlighted(kTrue);
    EXPECT_TRUE(box->IsHighlighted());
    EXPECT_FALSE(mPanel->GetRoot()->IsHighlighted());
}

TEST_F(PanelTest, FramesMoveAndResizeFromTheirTopLeftCorner)
{
    IControlView* box = mPanel->Find(kCheckBoxWidgetID);

    // MoveTo shifts the top-left corner and keeps the size, so a box 140 wide and 20 high now ends
    // at (160, 50).
    box->MoveTo(PMPoint(20, 30));
    EXPECT_EQ(box->GetFrame(), PMRect(20, 30, 160, 50));
    // Resize keeps the top-left corner: 50 by 10 from (20, 30) puts the bottom-right corner at
    // (70, 40).
    box->Resize(PMPoint(50, 10), /*invalidate=*/kFalse);
    EXPECT_EQ(box->GetFrame(), PMRect(20, 30, 70, 40));
    box->SetFrame(PMRect(1, 2, 3, 4));
    EXPECT_EQ(box->GetFrame(), PMRect(1, 2, 3, 4));
    // Only MoveTo and SetFrame count here, because Resize was told not to invalidate.
    EXPECT_EQ(box->GetInvalidationCount(), 2);
}

TEST_F(PanelTest, ASearchLooksBelowTheWidgetAskedInPreOrderToTheDepthGiven)
{
    InterfacePtr<IPanelControlData> panel(mPanel->GetRoot(), UseDefaultIID());
    InterfacePtr<IPanelControlData> group(mPanel->Find(kGroupWidgetID), UseDefaultIID());

    // With no depth the search reaches the box, which sits inside the group. A depth of 1 looks
    // only at direct children, so it finds the group but not the box.
    EXPECT_EQ(panel->FindWidget(kGroupBoxWidgetID), mPanel->Find(kGroupBoxWidgetID));
    EXPECT_EQ(panel->FindWidget(kGroupBoxWidgetID, /*depth=*/1), nullptr);
    EXPECT_EQ(panel->FindWidget(kGroupWidgetID, /*depth=*/1), mPanel->Find(kGroupWidgetID));
    // Not above, not the widget itself.
    EXPECT_EQ(group->FindWidget(kCheckBoxWidgetID), nullptr);
    EXPECT_EQ(group->FindWidget(kGroupWidgetID), nullptr);
}

// The list panel (kTestListView) with two rows made from one row resource.
class ListRowsTest : public PanelTest {
protected:
    // Makes the list panel, then two separate views from the one row resource, and adds each view
    // to the list widget; mRows keeps its own reference to each row.
    void SetUp() override
    {
        PanelTest::SetUp();
        mList = std::make_unique<host::WidgetRobot>(
            mHost, host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestListView));
        InterfacePtr<IPanelControlData> list(mList->Find(kListWidgetID), UseDefaultIID());
        for (InterfacePtr<IControlView>& row : mRows) {
            row = host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestRowView);
            list->AddWidget(row);
        }
    }
    void TearDown() override
    {
        // The references are dropped in the reverse of the order SetUp made them: rows, then the
        // list, then the base fixture.
        for (InterfacePtr<IControlView>& row : mRows) {
            row.reset();
        }
        mList.reset();
        PanelTest::TearDown();
    }

    // Searches the given row downward for its name widget; the result is nullptr if the row holds
    // none.
    static IControlView* NameOf(IControlView* row)
    {
        InterfacePtr<IPanelControlData> widgets(row, UseDefaultIID());
        return widgets->FindWidget(kRowNameWidgetID);
    }

    std::unique_ptr<host::WidgetRobot> mList;
    // The two rows, in the order they were added to the list.
    InterfacePtr<IControlView> mRows[2];
};

TEST_F(ListRowsTest, EachRowFindsItsOwnWidgetAndTheListFindsTheFirst)
{
    IControlView* firstName = NameOf(mRows[0]);
    IControlView* secondName = NameOf(mRows[1]);
    ASSERT_NE(firstName, nullptr);
    ASSERT_NE(secondName, nullptr);
    // The two names share a widget ID, yet they are distinct objects.
    EXPECT_NE(firstName, secondName);

    InterfacePtr<IPanelControlData> listPanel(mList->GetRoot(), UseDefaultIID());
    // A search from the panel root walks the tree in pre-order, so the first row's name is reached
    // before the second row's.
    EXPECT_EQ(listPanel->FindWidget(kRowNameWidgetID), firstName);
}

TEST_F(ListRowsTest, ARelatedWidgetIsTheNearestOneToTheStart)
{
    InterfacePtr<IWidgetUtils> utils(UtilsBoss::QueryUtils<IWidgetUtils>());
    ASSERT_NE(utils, nullptr);
    InterfacePtr<IPanelControlData> secondRow(mRows[1], UseDefaultIID());
    IControlView* secondBox = secondRow->FindWidget(kRowBoxWidgetID);

    // From the second row's box: up to the row, which holds the name.
    InterfacePtr<IControlView> fromBox(static_cast<IControlView*>(
        utils->QueryRelatedWidget(secondBox, kRowNameWidgetID, IID_ICONTROLVIEW)));
    // The search climbs from the box to its row and then looks down, so it finds the second row's
    // name. A search from the top would find the first row's name instead.
    EXPECT_EQ(fromBox.get(), NameOf(mRows[1]));
    // The start itself.
    InterfacePtr<IControlView> itself(static_cast<IControlView*>(
        utils->QueryRelatedWidget(secondBox, kRowBoxWidgetID, IID_ICONTROLVIEW)));
    EXPECT_EQ(itself.get(), secondBox);
    // A widget outside the rows, found from the top.
    InterfacePtr<IControlView> list(static_cast<IControlView*>(
        utils->QueryRelatedWidget(secondBox, kListWidgetID, IID_ICONTROLVIEW)));
    EXPECT_EQ(list.get(), mList->Find(kListWidgetID));
    // Found but lacking the interface; and no such widget.
    EXPECT_EQ(utils->QueryRelatedWidget(secondBox, kRowNameWidgetID, IID_IPANELCONTROLDATA),
              nullptr);
    // The check box belongs to the PanelTest panel, not to the list panel, so this widget has no
    // such relative.
    EXPECT_EQ(utils->QueryRelatedWidget(secondBox, kCheckBoxWidgetID, IID_ICONTROLVIEW), nullptr);
}

TEST_F(ListRowsTest, AWidgetFindsTheNearestContainerWithAnInterface)
{
    InterfacePtr<IWidgetParent> name(NameOf(mRows[1]), UseDefaultIID());

    // The search starts above the name, so the nearest container with IPanelControlData is the
    // second row.
    InterfacePtr<IPMUnknown> row(name->QueryParentFor(IID_IPANELCONTROLDATA));
    EXPECT_EQ(InterfacePtr<IControlView>(row, UseDefaultIID()), mRows[1]);
    // Only the list panel's own class has colour data.
    InterfacePtr<IPMUnknown> panel(name->QueryParentFor(IID_IWIDGETCOLORDATA));
    // Neither the row nor the list widget has colour data, so the search climbs all the way to the
    // list panel root.
    EXPECT_EQ(InterfacePtr<IControlView>(panel, UseDefaultIID()).get(), mList->GetRoot());
    InterfacePtr<IWidgetParent> top(mList->GetRoot(), UseDefaultIID());
    // The root has nothing above it, so the search returns nullptr.
    EXPECT_EQ(top->QueryParentFor(IID_IPANELCONTROLDATA), nullptr);
}

TEST_F(ListRowsTest, AWidgetMovesBetweenContainersAndNeverIntoItself)
{
    InterfacePtr<IPanelControlData> list(mList->Find(kListWidgetID), UseDefaultIID());
    InterfacePtr<IPanelControlData> firstRow(mRows[0], UseDefaultIID());
    InterfacePtr<IPanelControlData> secondRow(mRows[1], UseDefaultIID());
    IControlView* name = NameOf(mRows[0]);

    // Adding the widget to another container takes it out of its old one; an index of -1 means the
    // first row no longer holds it.
    secondRow->AddWidget(name, 0);
    EXPECT_EQ(firstRow->GetIndex(name), -1);
    EXPECT_EQ(secondRow->GetIndex(name), 0);
    InterfacePtr<IWidgetParent> link(name, UseDefaultIID());
    // The name's parent link now points at the second row.
    EXPECT_EQ(InterfacePtr<IControlView>(link->GetParent(), UseDefaultIID()), mRows[1]);

    // Into itself, or into a widget below it: refused.
    InterfacePtr<IPanelControlData> panel(mList->GetRoot(), UseDefaultIID());
    // Adding a row to itself is refused, and so is adding the panel root that sits above the row.
    // The first row keeps one widget, because its name has moved out.
    firstRow->AddWidget(mRows[0]);
    firstRow->AddWidget(mList->GetRoot());
    EXPECT_EQ(firstRow->Length(), 1);
    // The list widget is still at index 0 of the root, so the refused move did not detach it.
    EXPECT_EQ(panel->GetIndex(mList->Find(kListWidgetID)), 0);
}

TEST_F(ListRowsTest, ARemovedRowHasNoParentAndAContainerGoneLeavesItsChildrenWithout)
{
    InterfacePtr<IPanelControlData> list(mList->Find(kListWidgetID), UseDefaultIID());
    InterfacePtr<IWidgetParent> firstLink(mRows[0], UseDefaultIID());
    InterfacePtr<IWidgetParent> nameLink(NameOf(mRows[1]), UseDefaultIID());

    // Removing a row clears its parent link as well as taking it out of the list.
    list->RemoveWidget(mRows[0]);
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(firstLink->GetParent(), nullptr);

    list->RemoveAll();
    // This extra reference keeps the name alive after its row is gone.
    InterfacePtr<IControlView> keptName(NameOf(mRows[1]), UseDefaultIID());
    // The row goes: nothing holds it now; its name stays, held here, without a parent.
    mRows[1].reset();
    // The row's destruction leaves its name without a parent, and the name is still usable through
    // keptName.
    EXPECT_EQ(nameLink->GetParent(), nullptr);
    EXPECT_EQ(keptName->GetWidgetID(), kRowNameWidgetID);
}
