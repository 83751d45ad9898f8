#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dragdrop/CDragDropSource.h"
#include "host/ui/dragdrop/IDragDropController.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "resources/VLDialogIDs.h"

// The drag source of an item list row: a row is dragged as one text item (no data attached),
// which the list's drop target takes as a move of the row's record.
class ItemListOrderDragDropSource : public CDragDropSource {
public:
    explicit ItemListOrderDragDropSource(IPMUnknown* boss) : CDragDropSource(boss) {}

    DragCursor GetDragCursor() const override
    {
        DragCursor cursor;
        cursor.mCursorID = -99;
        return cursor;
    }

    bool16 DoAddDragContent(IDragDropController* controller) override
    {
        InterfacePtr<ITreeNodeIDData> node(this, UseDefaultIID());
        if (!controller || !node || !node->Get().IsValid() ||
            node->Get()->GetNodeType() != kItemListNodeType) {
            return kFalse;
        }
        const DragItemRef item = controller->AddDragItem();
        controller->AddFlavor(item, kPMTextFlavor);
        return kTrue;
    }
};

CREATE_PMINTERFACE(ItemListOrderDragDropSource, kItemListOrderDragDropSourceImpl);
