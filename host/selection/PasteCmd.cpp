#include "host/core/commands/Command.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/IPasteCmdData.h"
#include "host/selection/Scrap.h"

namespace host {

// The paste command (kPasteCmdBoss, data IPasteCmdData): pastes the session clipboard's items
// onto the data's spread (see PasteScrap); afterwards its item list holds the pasted items.
// Fails with 1, pasting nothing, for an empty clipboard, a spread of no document or no
// unlocked layer. One undo step, named "Paste".
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do (item list: empty) and 1 after (the pasted items); after a successful Do, message
// kPasteCmdBoss on protocol IID_IDOCUMENT, changed-by the command.
class PasteCmd final : public Command {
public:
    explicit PasteCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Paste"); }
};

void PasteCmd::Do()
{
    InterfacePtr<IPasteCmdData> data(this, UseDefaultIID());
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IClipboardController> clipboard(session, UseDefaultIID());
    const UIDRef spread = data ? data->GetTargetSpread() : UIDRef::gNull;
    IDataBase* db = spread.GetDataBase();
    InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
    UIDList pasted(db);
    if (!clipboard || !document ||
        PasteScrap(clipboard->GetScrap(), document, spread.GetUID(), pasted) != kSuccess) {
        FailCommand();
        return;
    }
    SetItemList(pasted);
}

// The host's IPasteCmdData (kPasteCmdDataImpl).
class PasteCmdData final : public CPMUnknown<IPasteCmdData> {
public:
    explicit PasteCmdData(IPMUnknown* boss) : CPMUnknown<IPasteCmdData>(boss) {}

    void SetTargetSpread(const UIDRef& spread) override { mSpread = spread; }
    const UIDRef& GetTargetSpread() const override { return mSpread; }

private:
    UIDRef mSpread;
};

HOST_REGISTER_IMPLEMENTATION(PasteCmd, kPasteCmdImpl);
HOST_REGISTER_IMPLEMENTATION(PasteCmdData, kPasteCmdDataImpl);

}  // namespace host
