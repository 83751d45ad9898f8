#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/Command.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"

namespace host {

// The send-to-back command (kSendToBackCmdBoss): each page item of its item list (an item
// inside another listed item moves with it) becomes the first child of its parent (the back of
// its layer or group), the items keeping their order among themselves. Fails with 1, changing
// nothing, for anything that is not a page item or an item on a locked layer. One undo step,
// named "Send to Back"; broadcasts as the other layout commands do (kSendToBackCmdBoss on
// protocol IID_IDOCUMENT after a successful Do).
class SendToBackCmd final : public Command {
public:
    explicit SendToBackCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Send to Back"); }
};

void SendToBackCmd::Do()
{
    const UIDList items = WithoutDescendantsOfListed(*GetItemList());
    if (!CheckChangeablePageItems(items)) {
        return;
    }
    // The last goes to the back first, so the first ends in front of none of the others.
    for (int32 i = items.Length(); i-- > 0;) {
        InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
        InterfacePtr<IHierarchy> parent(item ? item->QueryParent() : nullptr);
        if (!parent) {
            FailCommand();
            return;
        }
        item->Remove();
        parent->AddChild(item, 0);
    }
}

// The host's ISendToBackSuite (kSendToBackSuiteImpl on kAbstractSelectionBoss): the front
// document's selected items, through the send-to-back command.
class SendToBackSuite final : public CPMUnknown<ISendToBackSuite> {
public:
    explicit SendToBackSuite(IPMUnknown* boss) : CPMUnknown<ISendToBackSuite>(boss) {}

    ErrorCode SendToBack() override
    {
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        const SelectionState selection = manager ? manager->GetSelection() : SelectionState();
        if (selection.mKind != SelectionState::Kind::kLayout) {
            return kFailure;
        }
        UIDList items(::GetDataBase(manager->GetSelectionDocument()));
        for (UID item : selection.mItems) {
            items.Insert(item);
        }
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSendToBackCmdBoss));
        if (!command) {
            return kFailure;
        }
        command->SetItemList(items);
        return CmdUtils::ProcessCommand(command);
    }
};

HOST_REGISTER_IMPLEMENTATION(SendToBackCmd, kSendToBackCmdImpl);
HOST_REGISTER_IMPLEMENTATION(SendToBackSuite, kSendToBackSuiteImpl);

}  // namespace host
