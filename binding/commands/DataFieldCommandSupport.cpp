/*
 * Non-template support for data-field commands: finding the element that a command's IVLDataField
 * refers to, and announcing a command to the observers of the document that holds its items.
 */
#include "binding/commands/DataFieldCommandSupport.h"

#include "binding/interfaces/IVLDataField.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/session/UtilsBoss.h"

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
    // A UID with no live object stops here, before Instantiate is tried on the reference.
    if (!object) {
        return InterfacePtr<IIDXMLElement>();
    }
    return InterfacePtr<IIDXMLElement>(reference.Instantiate());
}

void NotifyDocumentOfCommand(const ICommand& command, ClassID message, PMIID protocol)
{
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    const UIDList* items = command.GetItemList();
    // Nothing is announced without the utility, or for a command whose item list is missing or
    // empty.
    if (notify && items != nullptr && !items->IsEmpty()) {
        notify->NotifyDocumentObservers(*items, message, protocol, &command);
    }
}
