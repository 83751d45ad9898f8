#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDuplicateCmdData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PageItemEdits.h"

namespace host {

// The duplicate command (kDuplicateCmdBoss, data IDuplicateCmdData): copies the page items of
// its data (an item inside another listed item is copied with it only), each with its
// descendants and all its persistent data, the plug-in's included, under the data's target
// (or the original's parent), in front of the target's children, moved by the data's offset;
// the hooks of other areas then hear of the copies (IPageItemHook). Afterwards the command's
// item list holds the copies, in the order of the originals. One undo step.
//
// Fails with 1 and copies nothing when an item is no page item, the target is not a spread
// layer or group of the items' database, or the mode is not 0. Items on locked layers are
// copied (copying does not change them).
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do (item list: the originals) and 1 after (item list: the copies); after a successful Do,
// message kDuplicateCmdBoss on protocol IID_IDOCUMENT, changed-by the command.
class DuplicateCmd final : public Command {
public:
    explicit DuplicateCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Duplicate"); }
};

void DuplicateCmd::Do()
{
    InterfacePtr<IDuplicateCmdData> data(this, UseDefaultIID());
    if (!data || data->GetMode() != 0) {
        FailCommand();
        return;
    }
    const UIDList items = WithoutDescendantsOfListed(data->GetItems());
    for (int32 i = 0; i < items.Length(); ++i) {
        if (!IsPageItem(InterfacePtr<IPMUnknown>(items.GetRef(i), IID_IPMUNKNOWN))) {
            FailCommand("#" + std::to_string(items.At(i).Get()) + " is no page item");
            return;
        }
    }
    InterfacePtr<IHierarchy> target(data->GetTarget(), UseDefaultIID());
    const bool targetTaken =
        !data->GetTarget().GetUID().IsValid() ||
        (target && data->GetTarget().GetDataBase() == items.GetDataBase() &&
         (IsKindOf(target, kSpreadLayerBoss) || IsKindOf(target, kGroupItemBoss)));
    if (!targetTaken) {
        FailCommand("copies go into a layer or a group of the items' own document");
        return;
    }
    const UIDList copies = CopyPageItems(items, target, data->GetOffset());
    if (copies.Length() != items.Length()) {
        FailCommand();
        return;
    }
    SetItemList(copies);
}

HOST_REGISTER_IMPLEMENTATION(DuplicateCmd, kDuplicateCmdImpl);

}  // namespace host
