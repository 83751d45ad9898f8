/*
 * Maps a page item to its XML element through the XML utilities on the utils boss, and registers
 * the facade implementation.
 */
#include "binding/vlFacade.h"

#include "binding/VLFactoryList.h"
#include "host/core/UtilsBoss.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"

XMLReference vlFacade::GetItemElement(const UIDRef& item)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    InterfacePtr<IXMLReferenceData> data(utils ? utils->QueryXMLReferenceData(item) : nullptr);
    // With no utilities, or no reference data for the item, the answer is kInvalidXMLReference.
    return data ? data->GetReference() : kInvalidXMLReference;
}

CREATE_PMINTERFACE(vlFacade, kvlFacadeImpl);
