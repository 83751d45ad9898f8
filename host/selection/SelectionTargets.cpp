#include "host/selection/ISelectionTargets.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"
#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ISelectionManager.h"

namespace host {

// What the concrete selection bosses show: the active selection manager's front document and
// its selection, read afresh on every call.

// The host's ILayoutTarget (kLayoutTargetImpl on kLayoutSelectionBoss).
class LayoutTarget final : public CPMUnknown<ILayoutTarget> {
public:
    explicit LayoutTarget(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}

    UIDList GetUIDList(StandoffChoice /*choice*/, int32 /*filter*/) const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        IDocument* document = manager ? manager->GetSelectionDocument() : nullptr;
        UIDList items(::GetDataBase(document));
        if (!manager) {
            return items;
        }
        const SelectionState selection = manager->GetSelection();
        if (selection.mKind == SelectionState::Kind::kLayout) {
            for (UID item : selection.mItems) {
                items.Insert(item);
            }
        }
        return items;
    }
};

// The host's ITextTarget (kTextTargetImpl on kTextSelectionBoss).
class TextTarget final : public CPMUnknown<ITextTarget> {
public:
    explicit TextTarget(IPMUnknown* boss) : CPMUnknown<ITextTarget>(boss) {}

    ITextModel* QueryTextModel() const override
    {
        const UIDRef story = GetTextModel();
        return static_cast<ITextModel*>(
            story.GetDataBase() ? story.GetDataBase()->Instantiate(story.GetUID(),
                                                                    IID_ITEXTMODEL)
                                : nullptr);
    }
    UIDRef GetTextModel() const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        if (!manager) {
            return UIDRef::gNull;
        }
        const SelectionState selection = manager->GetSelection();
        return selection.mKind == SelectionState::Kind::kText
                   ? UIDRef(::GetDataBase(manager->GetSelectionDocument()), selection.mStory)
                   : UIDRef::gNull;
    }
    RangeData GetRange() const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        if (!manager) {
            return RangeData(0, 0);
        }
        const SelectionState selection = manager->GetSelection();
        return selection.mKind == SelectionState::Kind::kText
                   ? RangeData(selection.mStart, selection.mEnd)
                   : RangeData(0, 0);
    }
};

HOST_REGISTER_IMPLEMENTATION(LayoutTarget, kLayoutTargetImpl);
HOST_REGISTER_IMPLEMENTATION(TextTarget, kTextTargetImpl);

} // namespace host
