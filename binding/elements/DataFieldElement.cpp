/*
 * Gives a data-field element, held as an XML reference, its values, content text, page item and
 * placement. Each accessor instantiates the element from mReference anew. The string getters read
 * the element's format-map or field-map data without creating it, and fall back to the XML
 * attribute of the same role when that data interface is absent. Text accessors walk the element's
 * content pieces with XMLContentIterator, while graphic elements answer the name of the file
 * linked to their frame. Duplicating, deleting the frame, bounds and moving are passed on to the
 * IVLDataFieldUtils and IvlFacade utilities.
 */
#include "binding/interfaces/DataFieldElement.h"

#include "binding/document/StoryAndPlacingHelpers.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/files/FileUtils.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLUtils.h"
#include "host/document/xml/XMLContentIterator.h"

namespace VL {

namespace {

InterfacePtr<IIDXMLElement> Instantiate(const XMLReference& reference)
{
    // Callers test the result for nil before use.
    return InterfacePtr<IIDXMLElement>(reference.Instantiate());
}

// The value of an element's data interface T, else of its attribute `name`.
template <class T, class R>
WideString ReadValue(const DataFieldElement& element, R (T::*getter)() const, const char* name)
{
    // Read without making the element's data: one it never made answers a fresh one's values.
    InterfacePtr<IIDXMLElement> instance = Instantiate(element.GetXMLReference());
    WideString value;
    // The attribute is consulted only when the element lacks T, so an empty value held in the data
    // is answered instead of the attribute.
    if (host::ReadInterface<T>(instance.get(), [&](const T& data) { value = (data.*getter)(); })) {
        return value;
    }
    return element.GetAttributeValue(name);
}

// The page item that holds the element's own content item; UIDRef::gNull when it has none.
UIDRef OwnContentPageItem(const XMLReference& reference)
{
    InterfacePtr<IIDXMLElement> element = Instantiate(reference);
    IDataBase* db = reference.GetDataBase();
    // An element without a valid content item of its own has no page item here; unlike
    // GetPageItemRefOf, its parents are not searched.
    if (!element || db == nullptr || !element->GetContentItem().IsValid()) {
        return UIDRef::gNull;
    }
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    const UID item =
        utils ? utils->GetContentPageItem(UIDRef(db, element->GetContentItem())) : kInvalidUID;
    return item.IsValid() ? UIDRef(db, item) : UIDRef::gNull;
}

}  // namespace

template <class T, class Result>
Result DataFieldElement::ReadElementData(Result (T::*getter)() const, Result absent) const
{
    InterfacePtr<IIDXMLElement> element = Instantiate(mReference);
    // The value passed as absent is answered when the element cannot be instantiated or does not
    // carry T.
    Result value = absent;
    (void)host::ReadInterface<T>(element.get(), [&](const T& data) { value = (data.*getter)(); });
    return value;
}

DataFieldElement DataFieldElement::Duplicate() const
{
    InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
    // Without the utilities, the copy wraps an empty XMLReference.
    return DataFieldElement(utils ? utils->DuplicateElement(mReference) : XMLReference());
}

ErrorCode DataFieldElement::DeleteFrame() const
{
    InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
    return utils ? utils->DeleteElementFrame(mReference) : kFailure;
}

UIDRef DataFieldElement::GetContentPageItemRef() const
{
    return OwnContentPageItem(mReference);
}

WideString DataFieldElement::GetCode() const
{
    // The code, name and path are the format map's first, second and third strings.
    return ReadValue<IvlFormatMapData>(*this, &IvlFormatMapData::GetString1, "code");
}
WideString DataFieldElement::GetName() const
{
    return ReadValue<IvlFormatMapData>(*this, &IvlFormatMapData::GetString2, "name");
}
WideString DataFieldElement::GetPath() const
{
    return ReadValue<IvlFormatMapData>(*this, &IvlFormatMapData::GetString3, "path");
}
WideString DataFieldElement::GetRecordKey() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetRecordKey, "record-key");
}
WideString DataFieldElement::GetRecordLabel() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetRecordLabel, "record-label");
}
WideString DataFieldElement::GetDataValue() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetDataValue, "data-value");
}
WideString DataFieldElement::GetDataLabel() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetDataLabel, "data-label");
}
WideString DataFieldElement::GetDataPath() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetDataPath, "data-path");
}
WideString DataFieldElement::GetSortIndex() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetSortIndex, "sort-index");
}
WideString DataFieldElement::GetFormatRef() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetFormatRef, "format-ref");
}
WideString DataFieldElement::GetRecordDate() const
{
    return ReadValue<IvlFieldMapData>(*this, &IvlFieldMapData::GetRecordDate, "record-date");
}

WideString DataFieldElement::GetAttributeValue(const std::string& name) const
{
    InterfacePtr<IIDXMLElement> element = Instantiate(mReference);
    const WideString attribute{PMString(name)};
    // A missing attribute answers an empty string before GetAttributeValue is ever asked.
    if (!element || !element->HasAttribute(attribute)) {
        return WideString();
    }
    return element->GetAttributeValue(attribute);
}

WideString DataFieldElement::GetDataPathRoot() const
{
    // The data path is converted to UTF-8 for TXPATH to parse, and its root is converted back to a
    // wide string.
    const TF::TXPATH path(PMString(GetDataPath()).GetUTF8String());
    return WideString(PMString(path.getRoot()));
}

TF::FormatBase* DataFieldElement::FindFormat() const
{
    const WideString path = GetPath();
    // An empty path skips the lookup and answers nil.
    return path.IsEmpty() ? nullptr : FindFormatOfFieldPath(path);
}

TF::Field* DataFieldElement::FindField() const
{
    const WideString path = GetDataPath();
    // The object found is answered only when it is a TF::Field; any other kind of path target
    // gives nil.
    return path.IsEmpty() ? nullptr : dynamic_cast<TF::Field*>(FindFieldByPathText(path));
}

WideString DataFieldElement::GetContentText() const
{
    WideString text;
    InterfacePtr<IIDXMLElement> element = Instantiate(mReference);
    if (!element) {
        return text;
    }
    // An element outside a story is treated as a graphic: its text is the file name of the file
    // linked to the page item that holds its content, or that holds a parent's content.
    if (!element->IsInStory()) {
        const IDFile file = GetFrameLinkedFile(GetPageItemRefOf(mReference));
        return file.IsEmpty() ? text : WideString(FileUtils::GetFileName(file));
    }
    const XMLContentIterator end = XMLContentIterator::End(mReference);
    for (XMLContentIterator piece = XMLContentIterator::Begin(mReference); piece != end; ++piece) {
        const InDesign::TextRange range = *piece;
        // Invalid and empty pieces are skipped, and the remaining pieces are joined with nothing
        // between them.
        if (range.IsValid() && range.End() > range.Start()) {
            text.Append(GetTextRangeText(range));
        }
    }
    return text;
}

bool16 DataFieldElement::IsTextElement() const
{
    InterfacePtr<IIDXMLElement> element = Instantiate(mReference);
    return element && element->IsInStory() ? kTrue : kFalse;
}

// GetTextStart and GetTextEnd span from the start of the first content piece to the end of the
// last one.
int32 DataFieldElement::GetTextStart() const
{
    if (!Instantiate(mReference)) {
        return 0;
    }
    return (*XMLContentIterator::Begin(mReference)).Start();
}

int32 DataFieldElement::GetTextEnd() const
{
    if (!Instantiate(mReference)) {
        return 0;
    }
    XMLContentIterator last = XMLContentIterator::End(mReference);
    // The End iterator is past the last piece, so stepping back once reaches the last piece.
    --last;
    return (*last).End();
}

ITextModel* DataFieldElement::QueryTextModel() const
{
    if (!Instantiate(mReference)) {
        return nullptr;
    }
    // The model is that of the first content piece; as with other Query methods, the caller holds
    // a reference to release.
    return (*XMLContentIterator::Begin(mReference)).QueryModel();
}

UIDRef DataFieldElement::GetPageItemRefOf(const XMLReference& reference)
{
    InterfacePtr<IIDXMLElement> element = Instantiate(reference);
    if (!element) {
        return UIDRef::gNull;
    }
    if (element->GetContentItem().IsValid()) {
        InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
        IDataBase* db = reference.GetDataBase();
        const UID item =
            utils ? utils->GetContentPageItem(UIDRef(db, element->GetContentItem())) : kInvalidUID;
        // Unlike OwnContentPageItem, a failed lookup is not turned into gNull: the database is
        // kept together with an invalid UID.
        return UIDRef(db, item);
    }
    // An element without a content item takes its parent's page item, climbing the tree; the climb
    // stops with gNull once an element cannot be instantiated.
    return GetPageItemRefOf(element->GetParent());
}

PMRect DataFieldElement::GetPageItemBounds() const
{
    const UIDRef item = OwnContentPageItem(mReference);
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (item.GetDataBase() == nullptr || !facade) {
        // Without its own page item or the facade, the element answers an empty rectangle at the
        // origin.
        return PMRect(0, 0, 0, 0);
    }
    return facade->GetPasteboardBounds(item);
}

ErrorCode DataFieldElement::MoveToPoint(const PMPoint& point) const
{
    const UIDRef item = OwnContentPageItem(mReference);
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (item.GetDataBase() == nullptr || !facade) {
        return kFailure;
    }
    // The item is moved so that its top-left corner lands on the point.
    return facade->MoveItemsToPoint(item, point, PMRect::kTopLeft);
}

bool16 DataFieldElement::GetAutoAppendLF() const
{
    // Read from the element's template format-definition data; kFalse when the element does not
    // carry it.
    return ReadElementData(&IvlTmplFmtDefData::GetAutoAppendLF, bool16(kFalse));
}

bool16 DataFieldElement::GetDeleteBlankItemFlag() const
{
    return ReadElementData(&IvlTmplFmtDefData::GetDeleteBlankItemFlag, bool16(kFalse));
}

}  // namespace VL
