#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

// The group command (kGroupCmdBoss, a list command: its IListCmdData list is its item list):
// puts the page items of the list (an item inside another listed item goes with it only) into
// a new group (kGroupItemBoss, identity matrix) in the place of the list's first item: in its
// parent, at its position. The items keep their pasteboard geometry and become the group's
// children in list order. Afterwards the command's item list holds the group alone. One undo
// step.
//
// Fails with 1 and changes nothing for fewer than two items, an item that is no page item,
// or items of different spreads.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do (item list: the items) and 1 after (item list: the group); after a successful Do, message
// kGroupCmdBoss on protocol IID_IDOCUMENT, changed-by the command.
class GroupCmd final : public Command {
public:
    explicit GroupCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Group"); }
};

// Whether the items are at least two page items of one spread.
static bool AreGroupable(const UIDList& items)
{
    if (items.Length() < 2) {
        return false;
    }
    UID spread;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
        if (!item || !IsPageItem(item) || (i > 0 && item->GetSpreadUID() != spread)) {
            return false;
        }
        spread = item->GetSpreadUID();
    }
    return spread.IsValid();
}

void GroupCmd::Do()
{
    const UIDList items = WithoutDescendantsOfListed(*GetItemList());
    if (!AreGroupable(items)) {
        FailCommand("the items to group must be page items on one spread");
        return;
    }
    IDataBase* db = items.GetDataBase();
    InterfacePtr<IHierarchy> first(items.GetRef(0), UseDefaultIID());
    InterfacePtr<IHierarchy> parent(first->QueryParent());
    // The first item's position once the listed items before it in the same parent are out.
    int32 index = parent->GetChildIndex(items.At(0));
    for (int32 i = 1; i < items.Length(); ++i) {
        const int32 other = parent->GetChildIndex(items.At(i));
        index -= other >= 0 && other < parent->GetChildIndex(items.At(0)) ? 1 : 0;
    }
    // The group has the identity matrix: its inner coordinates are its parent's.
    const PMMatrix groupToPasteboard = ParentToPasteboardMatrix(first);
    InterfacePtr<IHierarchy> group(CreateObject2<IHierarchy>(db, kGroupItemBoss));
    if (!group) {
        FailCommand();
        return;
    }
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
        InterfacePtr<ITransform> placement(item, UseDefaultIID());
        const bool sameParent = item->GetParentUID() == ::GetUID(parent.get());
        const PMMatrix toPasteboard = placement ? placement->InnerToPasteboardMatrix() : PMMatrix();
        item->Remove();
        group->AddChild(item);
        if (placement && !sameParent) {
            placement->SetInnerToParentMatrix(toPasteboard * groupToPasteboard.Inverse());
        }
    }
    parent->AddChild(group, index);
    SetItemList(UIDList(::GetUIDRef(group.get())));
}

HOST_REGISTER_IMPLEMENTATION(GroupCmd, kGroupCmdImpl);

}  // namespace host
