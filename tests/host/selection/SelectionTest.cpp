/*
 * Tests the selection manager through SelectionActions and the fixture's Manager(). It covers
 * which concrete bosses the integrator target returns, the layout and text selection suites,
 * per-document selections, and change broadcasts. It also covers the effects of deletion, undo and
 * redo, send to back, the active spread, and the selection utilities. Each test builds items in
 * the fixture's layout, changes the selection, and compares the Selected() text or a suite's
 * answers with expected values. SuiteNames reads the names from the test plug-in's abstract suite
 * to show which concrete boss the current kind of selection maps to.
 */
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/IIntegratorTarget.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionSuites.h"
#include "host/selection/ISelectionTargets.h"
#include "host/selection/ISelectionUtils.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TextActions.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/host/selection/SelectionTestSupport.h"

#include <memory>

namespace SelectionActions = host::SelectionActions;

namespace {

// The names the plug-in's abstract test suite reaches through the integrator target.
std::string SuiteNames()
{
    InterfacePtr<ITestSuite> suite(host::GetActiveSelectionManager(), UseDefaultIID());
    // "no suite" keeps a missing interface distinct from an empty list of names.
    return suite ? suite->Names() : "no suite";
}

TEST_F(SelectionTest, IntegratorTargetAnswersTheConcreteBossOfTheSelectionsKind)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddGraphicFrame(PMRect(10, 10, 110, 60));
    const UIDRef b = mLayout.AddTextFrame(PMRect(10, 100, 210, 200));
    const UIDRef story = host::TextActions::StoryOf(b);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "Folding chair"), kSuccess);

    // With nothing selected, the defaults boss answers.
    EXPECT_EQ(SuiteNames(), "defaults");
    SelectionActions::Select(mHost, List({a, b}));
    EXPECT_EQ(SuiteNames(), "layout");
    ASSERT_TRUE(SelectionActions::SelectText(mHost, story, 3, 3));  // a caret
    EXPECT_EQ(SuiteNames(), "text");
    ASSERT_TRUE(SelectionActions::SelectText(mHost, story, 0, 7));
    EXPECT_EQ(SuiteNames(), "text");
    SelectionActions::DeselectAll(mHost);
    EXPECT_EQ(SuiteNames(), "defaults");

    // A suite no concrete boss carries gives an empty list.
    InterfacePtr<IIntegratorTarget> target(Manager(), UseDefaultIID());
    ASSERT_TRUE(target);
    std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> none(
        target->GetTarget(IID_ILAYOUTSELECTIONSUITE));
    EXPECT_TRUE(none->empty());
}

TEST_F(SelectionTest, ScriptedIntegratorTargetAnswersTheGivenBossesInOrder)
{
    ASSERT_TRUE(mStarted);
    InterfacePtr<IPMUnknown> a(CreateObject(GetObjectModelInstance(), kTestSuiteBossA));
    InterfacePtr<IPMUnknown> b(CreateObject(GetObjectModelInstance(), kTestSuiteBossB));
    // The scripted bosses take the place of the ones the selection would give, and they stay in
    // place after a later selection change.
    SelectionActions::ScriptIntegratorTarget({a.get(), b.get()});
    // The abstract suite walks the list from last to first.
    EXPECT_EQ(SuiteNames(), "B A");
    SelectionActions::Select(mHost, List({mLayout.AddRectangle(PMRect(0, 0, 10, 10))}));
    EXPECT_EQ(SuiteNames(), "B A");
    // An empty script ends the override, so the layout selection made above is what answers.
    SelectionActions::ScriptIntegratorTarget({});
    EXPECT_EQ(SuiteNames(), "layout");
}

TEST_F(SelectionTest, ConcreteTargetsShowTheSelection)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddGraphicFrame(PMRect(10, 10, 110, 60));
    const UIDRef b = mLayout.AddTextFrame(PMRect(10, 100, 210, 200));
    const UIDRef story = host::TextActions::StoryOf(b);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "Sage green"), kSuccess);
    InterfacePtr<IIntegratorTarget> target(Manager(), UseDefaultIID());

    // Selected as b then a; the layout target's UID list keeps that order.
    SelectionActions::Select(mHost, List({b, a}));
    std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> layout(
        target->GetTarget(IID_ILAYOUTTARGET));
    ASSERT_EQ(layout->size(), 1u);
    const UIDList items = static_cast<ILayoutTarget*>(layout->front().get())
                              ->GetUIDList(ILayoutTarget::kAddStandoffs);
    EXPECT_EQ(items.GetDataBase(), db());
    EXPECT_EQ(items.GetUIDs(), (std::vector<UID>{b.GetUID(), a.GetUID()}));

    ASSERT_TRUE(SelectionActions::SelectText(mHost, story, 5, 10));
    std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> text(
        target->GetTarget(IID_ITEXTTARGET));
    ASSERT_EQ(text->size(), 1u);
    const auto* textTarget = static_cast<ITextTarget*>(text->front().get());
    EXPECT_EQ(textTarget->GetTextModel(), story);
    EXPECT_EQ(textTarget->GetRange().Start(), 5);
    EXPECT_EQ(textTarget->GetRange().End(), 10);
    InterfacePtr<ITextModel> model(textTarget->QueryTextModel());
    EXPECT_EQ(::GetUIDRef(model.get()), story);

    // An edit that shortens the story cuts the range to what is left.
    ASSERT_EQ(host::TextActions::Replace(mHost, story, 2, 8, ""), kSuccess);
    // The expected [2, 2) shows both ends of the selected range moved back to the edit's start.
    EXPECT_EQ(Selected(), "text of story #" + std::to_string(story.GetUID().Get()) + " [2, 2)");
}

TEST_F(SelectionTest, LayoutSelectionSuiteSelectsAddsAndDeselects)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddGraphicFrame(PMRect(10, 10, 110, 60));
    const UIDRef b = mLayout.AddRectangle(PMRect(10, 100, 110, 160));
    const UIDRef c = mLayout.AddRectangle(PMRect(200, 100, 310, 160));
    const UIDRef spread = mLayout.GetSpread(0);
    struct Case {
        const char* mWhat;
        std::function<void()> mAction;
        std::string mExpected;
    };
    const Case cases[] = {
        {"replace",
         [&] {
             SelectionActions::Select(mHost, List({b, a}));
         },
         Items({b, a})},
        {"add (1)",
         [&] {
             // Adding c and b appends only c; b is already selected and keeps its place.
             SelectionActions::Select(mHost, List({c, b}), Selection::kAddTo);
         },
         Items({b, a, c})},
        {"deselect", [&] { SelectionActions::Deselect(mHost, List({a})); }, Items({b, c})},
        {"add (2)", [&] { SelectionActions::Select(mHost, List({a}), Selection::kExtend); },
         Items({b, c, a})},
        {"replace leaves out what is no page item",
         [&] {
             // The spread is left out because it is not a page item; c replaces the whole
             // selection.
             SelectionActions::Select(mHost, List({spread, c}));
         },
         Items({c})},
        {"deselect the last", [&] { SelectionActions::Deselect(mHost, List({c})); }, "nothing"},
        {"select all", [&] { SelectionActions::SelectAll(mHost); }, Items({a, b, c})},
        {"deselect all", [&] { SelectionActions::DeselectAll(mHost); }, "nothing"},
    };
    for (const Case& test : cases) {
        test.mAction();
        EXPECT_EQ(Selected(), test.mExpected) << test.mWhat;
    }
}

TEST_F(SelectionTest, SelectAllLeavesOutLockedLayersAndEachDocumentKeepsItsSelection)
{
    ASSERT_TRUE(mStarted);
    mLayout.AddLayer("Notes", host::LayerLock::kLocked);
    const UIDRef a = mLayout.AddRectangle(PMRect(10, 10, 110, 60));
    const UIDRef note = mLayout.OnLayer("Notes").AddRectangle(PMRect(10, 100, 110, 160));
    IDocument* first = mLayout.GetDocument();
    // SelectAll leaves out the item on the locked Notes layer.
    SelectionActions::SelectAll(mHost);
    EXPECT_EQ(Selected(), Items({a}));
    // Asked to, the manager takes locked layers too; asked for another context, nothing.
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    // A null context selects nothing new, even though locked layers are allowed here.
    mHost.Call([&] { Manager()->SelectAll(nullptr, kTrue); });
    EXPECT_EQ(Selected(), Items({a}));
    mHost.Call([&] { Manager()->SelectAll(context, kTrue); });
    EXPECT_EQ(Selected(), Items({a, note}));
    SelectionActions::DeselectAll(mHost);

    host::LayoutBuilder second(mHost);  // a new document, in front
    const UIDRef b = second.AddRectangle(PMRect(0, 0, 50, 50));
    EXPECT_EQ(Selected(), "nothing");
    SelectionActions::Select(mHost, List({b}));
    EXPECT_EQ(Selected(), Items({b}));
    // Selecting items of the other document changes that document's selection.
    SelectionActions::Select(mHost, List({a}), Selection::kAddTo);
    EXPECT_EQ(Selected(), Items({b}));
    EXPECT_EQ(host::Describe(SelectionActions::GetSelection(first)), Items({a}));
    mHost.SetFrontDocument(first);
    EXPECT_EQ(Selected(), Items({a}));
}

TEST_F(SelectionTest, TextSelectionSuiteRefusesRangesOutsideTheStory)
{
    ASSERT_TRUE(mStarted);
    const UIDRef frame = mLayout.AddTextFrame(PMRect(10, 100, 210, 200));
    const UIDRef story = host::TextActions::StoryOf(frame);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "Oak"), kSuccess);  // length 4 with CR
    const std::string storyName = "text of story #" + std::to_string(story.GetUID().Get());
    struct Case {
        int32 mStart;
        int32 mEnd;
        bool mTaken;
    };
    // The story is 4 long, so ends up to 3 are taken. An end of 4, a negative start and a reversed
    // range are all refused.
    const Case cases[] = {{0, 3, true}, {3, 3, true}, {0, 4, false}, {-1, 2, false}, {2, 1, false}};
    for (const Case& test : cases) {
        SelectionActions::DeselectAll(mHost);
        EXPECT_EQ(SelectionActions::SelectText(mHost, story, test.mStart, test.mEnd), test.mTaken)
            << test.mStart << ", " << test.mEnd;
        EXPECT_EQ(Selected(), test.mTaken ? storyName + " [" + std::to_string(test.mStart) + ", " +
                                                std::to_string(test.mEnd) + ")"
                                          : "nothing")
            << test.mStart << ", " << test.mEnd;
    }
    // Not a story: refused.
    EXPECT_FALSE(SelectionActions::SelectText(mHost, frame, 0, 0));
}

TEST_F(SelectionTest, ASelectionChangeReachesObserversOnceAfterTheOutermostCall)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddRectangle(PMRect(10, 10, 110, 60));
    const UIDRef b = mLayout.AddRectangle(PMRect(10, 100, 110, 160));
    InterfacePtr<ISubject> subject(Manager(), UseDefaultIID());
    host::BroadcastRecorder recorder(subject, IID_ISELECTIONMANAGER);
    InterfacePtr<ILayoutSelectionSuite> suite(Manager(), UseDefaultIID());

    mHost.Call([&] {
        suite->SelectPageItems(List({a}), Selection::kReplace, Selection::kDontScroll);
        suite->SelectPageItems(List({b}), Selection::kAddTo, Selection::kDontScroll);
        mHost.Call([&] { suite->DeselectPageItems(List({a})); });
        EXPECT_TRUE(recorder.GetBroadcasts().empty()) << "an inner call delivers nothing";
    });
    // Three edits ran, two of them in the outer call and one in a nested call, but a single
    // broadcast arrives after the outermost Call returns.
    ASSERT_EQ(recorder.GetBroadcasts().size(), 1u);
    EXPECT_EQ(recorder.GetBroadcasts()[0].mMessage, kSelectionChangedMessage);
    EXPECT_EQ(Selected(), Items({b}));

    // Changes that end where they began deliver nothing.
    recorder.Clear();
    // Deselecting all and then reselecting b ends with the same selection, so nothing is
    // broadcast.
    mHost.Call([&] {
        suite->DeselectAllPageItems();
        suite->SelectPageItems(List({b}), Selection::kReplace, Selection::kDontScroll);
    });
    EXPECT_TRUE(recorder.GetBroadcasts().empty());
}

TEST_F(SelectionTest, DeletingASelectedItemLeavesTheSelectionAndNotifiesOnce)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddRectangle(PMRect(10, 10, 110, 60));
    const UIDRef b = mLayout.AddRectangle(PMRect(10, 100, 110, 160));
    SelectionActions::Select(mHost, List({a, b}));
    InterfacePtr<ISubject> subject(Manager(), UseDefaultIID());
    host::BroadcastRecorder recorder(subject, IID_ISELECTIONMANAGER);

    // Deleting a selected item removes it from the selection with exactly one broadcast.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, List({a})), kSuccess);
    EXPECT_EQ(recorder.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Selected(), Items({b}));
    // Undoing the deletion brings the item back, not its selection.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Selected(), Items({b}));

    // Deleting an item that is not selected changes nothing and notifies nothing.
    recorder.Clear();
    ASSERT_EQ(host::LayoutActions::Delete(mHost, List({a})), kSuccess);
    EXPECT_TRUE(recorder.GetBroadcasts().empty());

    // A text selection goes with the story's last frame.
    const UIDRef frame = mLayout.AddTextFrame(PMRect(10, 300, 210, 400));
    ASSERT_TRUE(SelectionActions::SelectText(mHost, host::TextActions::StoryOf(frame), 0, 0));
    recorder.Clear();
    // Deleting the story's only frame drops the caret inside its story, again with one broadcast.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, List({frame}), /*asUser=*/true), kSuccess);
    EXPECT_EQ(recorder.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Selected(), "nothing");

    // An undo that takes a selected item away changes the selection too.
    const UIDRef made = mLayout.AddRectangle(PMRect(300, 300, 320, 320));
    SelectionActions::Select(mHost, List({b, made}));
    recorder.Clear();
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(db()->IsValidUID(made.GetUID()));
    EXPECT_EQ(recorder.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Selected(), Items({b}));
    // Redo brings the item back, not its selection.
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(Selected(), Items({b}));
}

TEST_F(SelectionTest, SendToBackPutsTheSelectionBehindTheOtherItemsOfItsLayer)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef b = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef c = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    // The layer is a's parent; all three rectangles were added to it.
    const UIDRef layer(db(), InterfacePtr<IHierarchy>(a, UseDefaultIID())->GetParentUID());
    const std::string before = host::ChildrenOf(layer);

    EXPECT_EQ(SelectionActions::SendToBack(mHost), kFailure) << "nothing selected";
    SelectionActions::Select(mHost, List({c, b}));
    ASSERT_EQ(SelectionActions::SendToBack(mHost), kSuccess);
    const auto name = [](const UIDRef& item) { return "#" + std::to_string(item.GetUID().Get()); };
    // The two selected items, in the order they were selected, now come before a in the layer's
    // child order.
    EXPECT_EQ(host::ChildrenOf(layer), name(c) + " " + name(b) + " " + name(a));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(host::ChildrenOf(layer), before);
}

TEST_F(SelectionTest, ItemsOnLockedLayersAreNotSentToBack)
{
    ASSERT_TRUE(mStarted);
    mLayout.AddLayer("Notes", host::LayerLock::kLocked);
    const UIDRef note = mLayout.OnLayer("Notes").AddRectangle(PMRect(0, 0, 10, 10));
    SelectionActions::Select(mHost, List({note}));
    EXPECT_EQ(SelectionActions::SendToBack(mHost), kFailure);
}

TEST_F(SelectionTest, ActiveSpreadSuiteMakesASpreadActiveAndRecordsScrolls)
{
    ASSERT_TRUE(mStarted);
    // AddSpread returns the new spread, which becomes the target of SetActiveSpread below.
    const UIDRef second = mLayout.AddSpread(2);
    ILayoutView* view = host::GetLayoutView(mLayout.GetDocument());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetActiveSpreadUID(), mLayout.GetSpread(0).GetUID());
    InterfacePtr<IActiveSpreadSuite> suite(Manager(), UseDefaultIID());
    ASSERT_TRUE(suite);
    InterfacePtr<ISpread> spread(second, UseDefaultIID());
    mHost.Call([&] {
        suite->SetActiveSpread(spread, Selection::kScrollToSelection);
        suite->SetActiveSpread(nullptr, Selection::kScrollToSelection);  // changes nothing
        suite->ScrollToActiveSpread();
    });
    EXPECT_EQ(view->GetActiveSpreadUID(), second.GetUID());
    // Two scrolls are counted: one from SetActiveSpread with kScrollToSelection and one from
    // ScrollToActiveSpread. The null call adds none.
    EXPECT_EQ(view->GetScrollCount(), 2);
    EXPECT_EQ(view->GetScrolledSpreadUID(), second.GetUID());
}

TEST_F(SelectionTest, SelectionUtilitiesAnswerTheActiveSelectionAndTheTextTest)
{
    ASSERT_TRUE(mStarted);
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    InterfacePtr<ISelectionTestUtils> tests(UtilsBoss::QueryUtils<ISelectionTestUtils>());
    ASSERT_TRUE(utils && tests);
    EXPECT_EQ(utils->GetActiveSelection(), Manager());

    InterfacePtr<ITextEditSuite> suite(
        static_cast<ITextEditSuite*>(tests->QuerySuite(IID_ITEXTEDITSUITE)));
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->CanEditText());
    InterfacePtr<IPMUnknown> view(tests->QueryObject(IID_ILAYOUTVIEW));
    ASSERT_TRUE(view);
    EXPECT_TRUE(tests->IsSuiteAvailable(view, IID_ITEXTEDITSUITE));
    EXPECT_FALSE(tests->IsSuiteAvailable(view, IID_ILAYOUTSELECTIONSUITE));
    // A null object never offers a suite.
    EXPECT_FALSE(tests->IsSuiteAvailable(nullptr, IID_ITEXTEDITSUITE));
    // The active context's view is the same view.
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    EXPECT_EQ(InterfacePtr<IPMUnknown>(context->GetContextView(), IID_IPMUNKNOWN).get(),
              InterfacePtr<IPMUnknown>(view, IID_IPMUNKNOWN).get());

    // The held view and suite are released before the document closes. After the close, the
    // utilities return null for both, and the context has no view.
    view = InterfacePtr<IPMUnknown>();
    suite = InterfacePtr<ITextEditSuite>();
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(tests->QuerySuite(IID_ITEXTEDITSUITE)));
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(tests->QueryObject(IID_ILAYOUTVIEW)));
    EXPECT_EQ(context->GetContextView(), nullptr);
    EXPECT_EQ(Selected(), "nothing");
}

}  // namespace
