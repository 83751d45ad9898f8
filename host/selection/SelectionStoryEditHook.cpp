#include "host/document/text/IStoryEditHook.h"

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"

#include <algorithm>

namespace host {

// Keeps a document's text selection in place across edits of its story
// (kSelectionStoryEditHookBoss, serving kStoryEditHookService), so that a caret or range set
// before a command still stands on the same text after it: an index after an insertion moves
// with it, one inside a removed range goes to the range's start. An insertion right at an index
// moves it when it is text typed there, and when it is an element's start marker (the text
// inside the new element stays in it); an element's end marker put in right there leaves the
// index before it, that is at the element's end, inside it. The stored selection changes at
// once and the selection manager is asked for a delivery.
class SelectionStoryEditHook final : public CPMUnknown<IStoryEditHook> {
public:
    explicit SelectionStoryEditHook(IPMUnknown* boss) : CPMUnknown<IStoryEditHook>(boss) {}

    void DidInsertText(const ITextModel* story, int32 at, int32 count) override
    {
        // A lone marker is the first of a new element's two, its end marker (the start marker
        // goes in after it).
        const UID marker = count == 1 ? story->GetMarkerElement(at) : kInvalidUID;
        const bool movesIndexThere =
            !marker.IsValid() ||
            (story->FindMarker(marker, kFalse) == at && story->FindMarker(marker, kTrue) > at);
        Follow(story, [&](int32 index) {
            return index > at || (index == at && movesIndexThere) ? index + count : index;
        });
    }
    void DidRemoveText(const ITextModel* story, int32 start, int32 length) override
    {
        Follow(story, [&](int32 index) {
            return index <= start ? index : std::max(start, index - length);
        });
    }

private:
    template <class Move>
    static void Follow(const ITextModel* story, Move&& move)
    {
        ILayoutView* view = GetLayoutViewOf(::GetDataBase(story));
        if (!view) {
            return;
        }
        const SelectionState selection = view->GetSelection();
        if (selection.mKind != SelectionState::Kind::kText || selection.mStory != ::GetUID(story)) {
            return;
        }
        const SelectionState moved =
            SelectionState::Text(selection.mStory, move(selection.mStart), move(selection.mEnd));
        if (moved == selection) {
            return;
        }
        view->SetSelection(moved);
        if (ISelectionManager* manager = GetActiveSelectionManager()) {
            manager->SelectionMayHaveChanged();
        }
    }
};

class SelectionStoryEditHookProvider final : public CServiceProvider {
public:
    explicit SelectionStoryEditHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kStoryEditHookService; }
};

HOST_REGISTER_IMPLEMENTATION(SelectionStoryEditHook, kSelectionStoryEditHookImpl);
HOST_REGISTER_IMPLEMENTATION(SelectionStoryEditHookProvider, kSelectionStoryEditHookProviderImpl);

}  // namespace host
