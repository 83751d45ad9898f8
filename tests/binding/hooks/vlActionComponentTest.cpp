/*
 * Drives the main menu's paste actions through the application's action manager and checks both
 * their states and their effects. State asks the manager to update one action against the active
 * context and Perform runs it. The remaining helpers read back what a paste left: the copy's
 * element, its record key and data path, and its place among its parent's children. SetUp binds
 * the suite's frame to a lamp photo before any test runs, so every check can compare a pasted copy
 * with the original, which should stay bound, through mPhoto.
 */
#include "tests/binding/suites/SuiteTestSupport.h"

#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/selection/IClipboardController.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/IActionManager.h"
#include "resources/VLID.h"

#include <functional>
#include <string>
#include <vector>

namespace SA = host::SelectionActions;

// The main menu's six paste actions on a document whose graphic frame (mFrame) is bound to
// the first lamp's photo: their states, and what each leaves of the pasted copy of the frame.
class vlActionComponentTest : public SuiteTest {
protected:
    // The base SetUp runs first because BindItem and Finish use the suite's frame and layout; the
    // element BindItem returns is kept in mPhoto for the comparisons below.
    void SetUp() override
    {
        SuiteTest::SetUp();
        mPhoto = BindItem(mFrame, "//Lamps/L-1/photo");
        mLayout->Finish();
    }

    InterfacePtr<IActionManager> Actions()
    {
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        return InterfacePtr<IActionManager>(application, UseDefaultIID());
    }
    // Returns the state the manager computes for the action in the active context, such as
    // kEnabledAction or kDisabled_Unselected, which the cases below compare against.
    int16 State(ActionID action)
    {
        InterfacePtr<IActionManager> actions = Actions();
        return mHost.Call([&] {
            return actions->UpdateActionState(mHost.GetSession()->GetActiveContext(), action);
        });
    }
    // Performs the action as the menu does once it is enabled.
    void Perform(ActionID action)
    {
        InterfacePtr<IActionManager> actions = Actions();
        mHost.Call([&] { actions->PerformAction(mHost.GetSession()->GetActiveContext(), action); });
    }
    InterfacePtr<IClipboardController> Clipboard()
    {
        return InterfacePtr<IClipboardController>(mHost.GetSession(), UseDefaultIID());
    }

    // An element whose record link was dropped reads back as an empty string here, which the paste
    // checks rely on.
    std::string RecordKeyOf(const XMLReference& element)
    {
        return mHost.Call([&] { return Utf8(VL::DataFieldElement(element).GetRecordKey()); });
    }
    std::string DataPathOf(const XMLReference& element)
    {
        return mHost.Call([&] { return Utf8(VL::DataFieldElement(element).GetDataPath()); });
    }
    // An item with no element gives the default XMLReference, which is how the mapping-link pastes
    // are told apart from the record-link ones.
    XMLReference ElementOf(const UIDRef& item)
    {
        return WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(item); });
    }
    // The item's place among its parent's children (0: at the back).
    int32 IndexInParent(const UIDRef& item)
    {
        // The item must have a parent in the hierarchy, because the parent interface is used
        // directly.
        return mHost.Call([&] {
            InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
            InterfacePtr<IHierarchy> parent(hierarchy->QueryParent());
            return parent->GetChildIndex(item.GetUID());
        });
    }

    // Set once in SetUp; the tests compare the original frame's element with it to show that a
    // paste leaves the source bound.
    XMLReference mPhoto;
};

// Three actions that drop record links and three that drop mapping links, each as a plain paste, a
// paste in place and a paste to the back.
const ActionID kPasteActions[] = {
    kvlPasteDropRecordLinksActionID,         kvlPasteInPlaceDropRecordLinksActionID,
    kvlPasteToBackDropRecordLinksActionID,   kvlPasteDropMappingLinksActionID,
    kvlPasteInPlaceDropMappingLinksActionID, kvlPasteToBackDropMappingLinksActionID,
};

// A frame selection or an empty selection enables all six pastes. Any text selection disables
// them, even a caret whose range is empty, such as 3 to 3.
TEST_F(vlActionComponentTest, ThePastesAreEnabledUnlessTextIsSelected)
{
    struct Case {
        const char* what;
        std::function<void()> select;
        int16 state;
    } const cases[] = {
        {"frames",
         [this] {
             Select({mFrame, mFrame2});
         },
         kEnabledAction},
        {"nothing", [this] { SA::DeselectAll(mHost); }, kEnabledAction},
        {"a text range", [this] { ASSERT_TRUE(SA::SelectText(mHost, mStory, 0, 5)); },
         kDisabled_Unselected},
        {"a caret", [this] { ASSERT_TRUE(SA::SelectText(mHost, mStory, 3, 3)); },
         kDisabled_Unselected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        for (ActionID action : kPasteActions) {
            // Streaming the action ID names the failing action in the failure message.
            EXPECT_EQ(State(action), c.state) << action;
        }
        // The menu's other actions do not ask the component: always enabled.
        EXPECT_EQ(State(kvlAboutActionID), kEnabledAction);
    }
}

// Calls the component directly with three actions. It sets kDisabled_Unselected on the two it does
// not handle, although they came in enabled, and enables the paste it does handle. A null context
// or a null list leaves the list as it was.
TEST_F(vlActionComponentTest, TheStateOperationDisablesEveryOtherActionItIsAsked)
{
    InterfacePtr<IActionComponent> component(Actions()->QueryActionComponent(kvlAboutActionID));
    ASSERT_TRUE(component);
    Select({mFrame});
    ActionStateList list;
    list.AddAction(kvlAboutActionID, kEnabledAction);
    // Added without a state, so the kEnabledAction checked below is the value the component wrote.
    list.AddAction(kvlPasteDropMappingLinksActionID);
    list.AddAction(kvlDebugCmd01ActionID, kEnabledAction);
    mHost.Call([&] {
        component->UpdateActionStates(mHost.GetSession()->GetActiveContext(), &list,
                                      kInvalidMousePoint, nullptr);
    });
    EXPECT_EQ(list.GetNthActionState(0), kDisabled_Unselected);
    EXPECT_EQ(list.GetNthActionState(1), kEnabledAction);
    EXPECT_EQ(list.GetNthActionState(2), kDisabled_Unselected);
    // Without a context or a list nothing is set.
    ActionStateList untouched;
    // Seeded with kSelectedAction so that any write by either call would show up as a change.
    untouched.AddAction(kvlPasteDropMappingLinksActionID, kSelectedAction);
    mHost.Call([&] {
        component->UpdateActionStates(nullptr, &untouched, kInvalidMousePoint, nullptr);
        component->UpdateActionStates(mHost.GetSession()->GetActiveContext(), nullptr,
                                      kInvalidMousePoint, nullptr);
    });
    EXPECT_EQ(untouched.GetNthActionState(0), kSelectedAction);
}

// Each paste selects a new copy and adds exactly one undo step under the case's name. Record-link
// pastes leave the copy an element with the photo's tag but an empty record key and data path.
// Mapping-link pastes leave it no element, and the to-back pastes put it at index 0.
TEST_F(vlActionComponentTest, EachPasteDropsTheLinksOfThePastedCopyInOneNamedStep)
{
    struct Case {
        ActionID action;
        const char* stepName;
        bool keepsElement;
        bool atTheBack;
    } const cases[] = {
        {kvlPasteDropRecordLinksActionID, "0x3b7c00kVLPasteOnDeleteRecordLinkKey", true, false},
        {kvlPasteInPlaceDropRecordLinksActionID, "0x3b7c00kVLPowerPasteOnDeleteRecordLinkKey", true,
         false},
        {kvlPasteToBackDropRecordLinksActionID, "0x3b7c00kVLPasteSendToBackOnDeleteRecordLinkKey",
         true, true},
        {kvlPasteDropMappingLinksActionID, "0x3b7c00kVLPasteOnDeleteMappingLinkKey", false, false},
        {kvlPasteInPlaceDropMappingLinksActionID, "0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey",
         false, false},
        {kvlPasteToBackDropMappingLinksActionID, "0x3b7c00kVLPasteSendToBackOnDeleteMappingLinkKey",
         false, true},
    };
    Select({mFrame});
    // The clipboard is filled once; every case pastes that same content and undoes afterwards, so
    // each case starts from the same document.
    ASSERT_EQ(SA::Copy(mHost), kSuccess);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepName);
        const int32 steps = UndoCount();
        // The previous paste left its copy selected, so the original is selected again before each
        // action.
        Select({mFrame});
        Perform(c.action);

        const std::vector<UID> pasted = SA::GetSelection().mItems;
        ASSERT_EQ(pasted.size(), 1u);
        ASSERT_NE(pasted.front(), mFrame.GetUID());
        const UIDRef copy(db(), pasted.front());
        EXPECT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), c.stepName);

        const XMLReference element = ElementOf(copy);
        if (c.keepsElement) {
            EXPECT_NE(element, XMLReference());
            EXPECT_EQ(TagOf(element), TagOf(mPhoto));
            EXPECT_EQ(RecordKeyOf(element), "");
            EXPECT_EQ(DataPathOf(element), "");
        } else {
            EXPECT_EQ(element, XMLReference());
        }
        EXPECT_EQ(IndexInParent(copy) == 0, c.atTheBack);
        // The original keeps its element and its record link.
        EXPECT_EQ(ElementOf(mFrame), mPhoto);
        EXPECT_EQ(RecordKeyOf(mPhoto), "L-1");
        // The stored path carries a [1] step, although the frame was bound with //Lamps/L-1/photo.
        EXPECT_EQ(DataPathOf(mPhoto), "//Lamps/L-1/photo[1]");

        // Undo takes the whole step back: the copy is gone.
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_FALSE(Exists(copy));
    }
}

// With a cleared clipboard every paste does nothing: no undo step is added, and the frame stays
// the selection and keeps its element and record key.
TEST_F(vlActionComponentTest, APasteOnAnEmptyClipboardChangesNothing)
{
    Clipboard()->Clear();
    for (ActionID action : kPasteActions) {
        SCOPED_TRACE(action);
        Select({mFrame});
        const int32 steps = UndoCount();
        Perform(action);
        EXPECT_EQ(UndoCount(), steps);
        EXPECT_EQ(ElementOf(mFrame), mPhoto);
        EXPECT_EQ(RecordKeyOf(mPhoto), "L-1");
        EXPECT_EQ(SA::GetSelection().mItems, std::vector<UID>{mFrame.GetUID()});
    }
}

// A paste that cannot place its copy records no undo step and leaves the frame selected and bound.
TEST_F(vlActionComponentTest, AFailedPasteLeavesTheSelectedItemsLinks)
{
    Select({mFrame});
    ASSERT_EQ(SA::Copy(mHost), kSuccess);
    // No unlocked layer is left to paste onto: the paste fails, the frame stays selected.
    mHost.Call([&] {
        // Walks from the frame to its spread layer, then to that layer's document layer, which is
        // the one that gets locked.
        InterfacePtr<IHierarchy> frame(mFrame, UseDefaultIID());
        InterfacePtr<ISpreadLayer> spreadLayer(db(), frame->GetLayerUID(), UseDefaultIID());
        InterfacePtr<IDocumentLayer> layer(db(), spreadLayer->GetDocumentLayerUID(),
                                           UseDefaultIID());
        layer->SetLocked(kTrue);
    });
    mLayout->Finish();
    for (ActionID action : {kvlPasteDropRecordLinksActionID, kvlPasteDropMappingLinksActionID}) {
        SCOPED_TRACE(action);
        Perform(action);
        // The count stays at 0 across both actions, so neither failed paste records a step.
        EXPECT_EQ(UndoCount(), 0);
        EXPECT_EQ(SA::GetSelection().mItems, std::vector<UID>{mFrame.GetUID()});
        EXPECT_EQ(ElementOf(mFrame), mPhoto);
        EXPECT_EQ(RecordKeyOf(mPhoto), "L-1");
    }
}
