/*
 * Handles the facade's page-item elements: it finds an item's XML element, tells whether an item
 * is a frame that can hold data, and attaches or removes an item's data-field element. Each method
 * first queries its utils from the utils boss and gives kFalse, kFailure or kInvalidXMLReference
 * when they are missing.
 */
#include "binding/facade/vlFacade.h"

#include "binding/interfaces/IVLDataFieldCommands.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Format.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"

XMLReference vlFacade::GetItemElement(const UIDRef& item)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // With no utils or no reference data on the item, the answer is kInvalidXMLReference.
    InterfacePtr<IXMLReferenceData> data(utils ? utils->QueryXMLReferenceData(item) : nullptr);
    return data ? data->GetReference() : kInvalidXMLReference;
}

bool16 vlFacade::IsDataFrameItem(const UIDRef& item)
{
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (!types) {
        return kFalse;
    }
    // A group counts when any child counts, and nested groups are walked recursively; an empty
    // group gives kFalse.
    if (types->IsGroup(item)) {
        InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
        for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
            if (IsDataFrameItem(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(i)))) {
                return kTrue;
            }
        }
        return kFalse;
    }
    return types->IsTextFrame(item) || types->IsTextHoldingFrame(item) ||
           types->IsGraphicFrame(item);
}

ErrorCode vlFacade::AttachDataFieldToItem(const UIDRef& item, const TF::Format* format)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    if (!commands) {
        return kFailure;
    }
    const XMLReference element = GetItemElement(item);
    // An item with no element gets a new one; an item with an element has it retagged. Both pass
    // an empty tag and no field, only the format.
    if (element == kInvalidXMLReference) {
        return commands->CreateItemElement(item, WideString(), format, nullptr, nullptr);
    }
    return commands->RetagElement(element, WideString(), format, nullptr);
}

ErrorCode vlFacade::UpdateItemDataField(const UIDRef& item)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    const XMLReference element = GetItemElement(item);
    // Removes the item's element. An item with no element, or missing commands, gives kFailure.
    if (element == kInvalidXMLReference || !commands) {
        return kFailure;
    }
    return commands->RemoveElement(element);
}

CREATE_PMINTERFACE(vlFacade, kvlFacadeImpl);
