#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"

#include <algorithm>

namespace host {

// Keeps selections in step with deleted page items (kSelectionPageItemHookBoss, serving
// kPageItemHookService): a deleted item leaves its document's selection, and a text selection
// goes with the last frame of its story. The stored selection changes at once (so that undoing
// the deletion does not select the items again) and the selection manager is asked for a
// delivery, which happens only when the selection really changed.
class SelectionPageItemHook final : public CPMUnknown<IPageItemHook> {
public:
    explicit SelectionPageItemHook(IPMUnknown* boss) : CPMUnknown<IPageItemHook>(boss) {}

    void WillDeletePageItems(const UIDList& items) override;
    void DidDuplicatePageItems(const UIDList& /*originals*/, const UIDList& /*copies*/) override {}
};

void SelectionPageItemHook::WillDeletePageItems(const UIDList& items)
{
    ILayoutView* view = GetLayoutViewOf(items.GetDataBase());
    if (!view) {
        return;
    }
    const std::vector<UID>& going = items.GetUIDs();
    const auto goes = [&going](UID uid) {
        return std::find(going.begin(), going.end(), uid) != going.end();
    };
    SelectionState selection = view->GetSelection();
    switch (selection.mKind) {
    case SelectionState::Kind::kNothing:
        return;
    case SelectionState::Kind::kLayout: {
        std::vector<UID> kept;
        std::copy_if(selection.mItems.begin(), selection.mItems.end(), std::back_inserter(kept),
                     [&goes](UID item) { return !goes(item); });
        selection = SelectionState::Items(std::move(kept));
        break;
    }
    case SelectionState::Kind::kText: {
        InterfacePtr<ITextModel> story(items.GetDataBase(), selection.mStory, UseDefaultIID());
        const std::vector<UID> frames = story ? story->GetFrames() : std::vector<UID>();
        if (std::all_of(frames.begin(), frames.end(), goes)) {
            selection = SelectionState();
        }
        break;
    }
    }
    view->SetSelection(selection);
    if (ISelectionManager* manager = GetActiveSelectionManager()) {
        manager->SelectionMayHaveChanged();
    }
}

class SelectionPageItemHookProvider final : public CServiceProvider {
public:
    explicit SelectionPageItemHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kPageItemHookService; }
};

HOST_REGISTER_IMPLEMENTATION(SelectionPageItemHook, kSelectionPageItemHookImpl);
HOST_REGISTER_IMPLEMENTATION(SelectionPageItemHookProvider, kSelectionPageItemHookProviderImpl);

}  // namespace host
