#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/PageItemEdits.h"

namespace host {

// The delete commands: kDeleteCmdBoss, and kDeleteUIItemsCmdBoss, which deletes as the user
// does with the delete key (the plug-in watches it). Both delete the page items of the item
// list with their descendants; a group left without children goes too; the hooks of other
// areas hear of it first (IPageItemHook). One undo step, which brings every item back under
// its UID; UIDs are never handed out again.
//
// Fails with 1 and deletes nothing when an item is no page item or lies on a locked layer.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor), with the deleted items still in the item list;
// after a successful Do, the command's class on protocol IID_IDOCUMENT, changed-by the command.
class DeleteCmd final : public Command {
public:
    explicit DeleteCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList& items = *GetItemList();
        if (CheckChangeablePageItems(items)) {
            static_cast<void>(DeletePageItems(items));
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Delete"); }
};

HOST_REGISTER_IMPLEMENTATION(DeleteCmd, kDeleteCmdImpl);

}  // namespace host
