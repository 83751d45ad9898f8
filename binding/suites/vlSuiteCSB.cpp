/*
 * Implements the behaviour shared by the concrete selection suites that needs the boss's layout
 * target or text target; the trivial defaults sit inline in the header. GetLayoutItems fetches the
 * selected items again on each call, and AnyFrame runs a frame-type test over them. The empty
 * selection's suite is registered here as this class unchanged.
 */
#include "binding/suites/vlSuiteCSB.h"

#include "binding/frames/ItemMoves.h"
#include "binding/interfaces/IvlFacade.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/layout/IGraphicFrame.h"

#include <utility>

// A reference without a database is refused before any interface is queried. A frame type that
// reports a text frame is excluded even when it also reports a graphic frame.
bool IsGraphicFrameItem(const UIDRef& item)
{
    if (item.GetDataBase() == nullptr) {
        return false;
    }
    InterfacePtr<IGraphicFrame> frame(item, UseDefaultIID());
    InterfacePtr<IFrameType> type(frame, UseDefaultIID());
    return type && !type->IsTextFrame() && type->IsGraphicFrame();
}

bool vlSuiteCSB::GetLayoutItems(UIDList& items) const
{
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) {
        return false;
    }
    items = target->GetUIDList(ILayoutTarget::kAddStandoffs, 0);
    return true;
}

template <class Test>
bool16 vlSuiteCSB::AnyFrame(Test&& test) const
{
    UIDList items;
    if (!GetLayoutItems(items)) {
        return kFalse;
    }
    // The loop goes over every item without stopping at the first match. Items without a database
    // or a frame type are skipped, so an empty list gives kFalse.
    bool16 answer = kFalse;
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        if (item.GetDataBase() == nullptr) {
            continue;
        }
        InterfacePtr<IFrameType> type(item, UseDefaultIID());
        if (type && test(*type)) {
            answer = kTrue;
        }
    }
    return answer;
}

void vlSuiteCSB::GetSelectedItems(ILayoutTarget::StandoffChoice choice, UIDList& items) const
{
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (target) {
        UIDList selected = target->GetUIDList(choice, 0);
        // The swap replaces items wholesale: the caller's old contents move into the local and are
        // destroyed with it.
        std::swap(items, selected);
    }
}

ErrorCode vlSuiteCSB::MoveSelectionToPoint(const PMPoint& point, PMRect::PointIndex index)
{
    UIDList items;
    if (!GetLayoutItems(items)) {
        return kFailure;
    }
    return VL::MoveItemsByPoint(items, point, index);
}

bool16 vlSuiteCSB::SelectionHasElementItems() const
{
    return AnyFrame([](const IFrameType& type) { return type.IsTextFrame() != kFalse; });
}

bool16 vlSuiteCSB::SelectionElementItemsState() const
{
    return AnyFrame([](const IFrameType& type) {
        return type.IsTextFrame() == kFalse && type.IsGraphicFrame() != kFalse;
    });
}

// Any text target on the boss rules out deleting links. Bosses without one answer kTrue, even when
// nothing is selected.
bool16 vlSuiteCSB::CanDeleteLinks() const
{
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    return target ? kFalse : kTrue;
}

void vlSuiteCSB::GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements)
{
    // Empties the vector one element at a time. Subclasses call this first and then append, so
    // their output never keeps the caller's old contents.
    while (!elements.empty()) {
        elements.pop_back();  // last to first
    }
}

// The concrete suite of an empty selection: the defaults as they are.
class vlSuiteDefaultsCSB final : public vlSuiteCSB {
public:
    explicit vlSuiteDefaultsCSB(IPMUnknown* boss) : vlSuiteCSB(boss) {}
};

CREATE_PMINTERFACE(vlSuiteDefaultsCSB, kvlSuiteDefaultsCSBImpl);
