/*
 * Keeps one drag's items, each a list of promised flavours, and is itself that drag's data
 * iterator. The source adds items and flavours; targets read the same vector through
 * GetDataIterator, which returns this object, so the iterator lives and changes with the
 * controller.
 */
#include "host/ui/dragdrop/IDragDropController.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/dragdrop/IDragDropDataIterator.h"

#include <algorithm>

namespace host {

// The host's IDragDropController (kDragDropControllerImpl), and the data iterator of its drag.
class DragDropController final : public CPMUnknown<IDragDropController>,
                                 public IDragDropDataIterator {
public:
    explicit DragDropController(IPMUnknown* boss) : CPMUnknown<IDragDropController>(boss) {}

    DragItemRef AddDragItem() override
    {
        mItems.emplace_back();
        // Refs are indices from 0, and items are never removed, so the third item added stays 2
        // for the whole drag.
        return static_cast<DragItemRef>(mItems.size() - 1);
    }
    int32 CountDragItems() const override { return static_cast<int32>(mItems.size()); }
    bool16 AddFlavor(DragItemRef item, PMFlavor flavor) override
    {
        // Negative refs and refs past the end change nothing; a flavour promised twice on one item
        // is stored twice.
        if (item < 0 || item >= CountDragItems()) {
            return kFalse;
        }
        mItems[static_cast<std::size_t>(item)].push_back(flavor);
        return kTrue;
    }
    std::vector<PMFlavor> GetFlavors(DragItemRef item) const override
    {
        if (item < 0 || item >= CountDragItems()) {
            return {};
        }
        return mItems[static_cast<std::size_t>(item)];
    }
    const IDragDropDataIterator& GetDataIterator() const override { return *this; }

    int32 CountItems() const override { return CountDragItems(); }
    FlavorResponse FlavorExists(PMFlavor flavor) const override
    {
        FlavorResponse response;
        // Counts items, not promises: items [TEXT, TEXT] and [TEXT] give mItemCount 2, since find
        // stops at each item's first match.
        for (const std::vector<PMFlavor>& flavors : mItems) {
            if (std::find(flavors.begin(), flavors.end(), flavor) != flavors.end()) {
                ++response.mItemCount;
            }
        }
        response.mOffered = response.mItemCount > 0 ? kTrue : kFalse;
        return response;
    }

private:
    std::vector<std::vector<PMFlavor>> mItems;
};

HOST_REGISTER_IMPLEMENTATION(DragDropController, kDragDropControllerImpl);

}  // namespace host
