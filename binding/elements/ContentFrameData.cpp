/*
 * Maps an XML element, or a boss that may be one, to the page item that holds its content, using
 * the XML utilities' content-page-item lookup in the element's own database.
 */
#include "binding/elements/ContentFrameData.h"

#include "host/core/session/UtilsBoss.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLUtils.h"

UIDRef GetContentFrame(const IIDXMLElement& element)
{
    const UID content = element.GetContentItem();
    IDataBase* db = element.GetXMLReference().GetDataBase();
    if (content == kInvalidUID || db == nullptr) {
        return UIDRef::gNull;
    }
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    if (!utils) {
        return UIDRef::gNull;
    }
    const UID frame = utils->GetContentPageItem(UIDRef(db, content));
    // A lookup that finds no page item answers the null reference rather than a reference with an
    // invalid UID.
    return frame == kInvalidUID ? UIDRef::gNull : UIDRef(db, frame);
}

UIDRef GetContentFrameOf(const IPMUnknown* boss)
{
    if (boss == nullptr) {
        return UIDRef::gNull;
    }
    InterfacePtr<IIDXMLElement> element(boss, UseDefaultIID());
    return element ? GetContentFrame(*element) : UIDRef::gNull;
}
