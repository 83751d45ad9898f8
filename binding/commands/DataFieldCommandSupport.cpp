#include "binding/commands/DataFieldCommandSupport.h"

#include "binding/elements/IVLDataField.h"
#include "host/core/ICommand.h"
#include "host/core/IDataBase.h"
#include "host/core/IDocumentNotifyUtils.h"
#include "host/core/UIDList.h"
#include "host/core/UtilsBoss.h"
#include "host/core/ids/CoreIDs.h"

InterfacePtr<IIDXMLElement> QueryLinkedElement(const ICommand& command)
{
    InterfacePtr<IVLDataField> link(&command, UseDefaultIID());
    if (!link) {
        return InterfacePtr<IIDXMLElement>();
    }
    const XMLReference& reference = link->GetXMLReference();
    IDataBase* db = reference.GetDataBase();
    if (db == nullptr) {
        return InterfacePtr<IIDXMLElement>();
    }
    // Every persistent boss with a UID answers the presence interface.
    InterfacePtr<IPMUnknown> object(db, reference.GetUID(), IID_IPMPERSIST);
    if (!object) {
        return InterfacePtr<IIDXMLElement>();
    }
    return InterfacePtr<IIDXMLElement>(reference.Instantiate());
}

void NotifyDocumentOfCommand(const ICommand& command, ClassID message, PMIID protocol)
{
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    const UIDList* items = command.GetItemList();
    if (notify && items != nullptr && !items->IsEmpty()) {
        notify->NotifyDocumentObservers(*items, message, protocol, &command);
    }
}
