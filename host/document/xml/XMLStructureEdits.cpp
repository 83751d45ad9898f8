/*
 * Carries out the edits of a document's XML structure on the element bosses of one database. Each
 * public function first instantiates the elements it needs and checks tag, index and content, then
 * changes child lists, parent UIDs, content links and bosses. Page items, stories and tables point
 * back at their element through IXMLReferenceData. FindElementOfContent accepts such a link only
 * when the element's content item agrees, so LinkContent and DeleteElement keep both sides in
 * step. RemoveElement and CopyElement are built on the static helpers Unlink, DeleteElement and
 * InsertChild, and CreateRootElement makes the element that every other edit hangs below.
 */
#include "host/document/xml/XMLStructureEdits.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLNames.h"

#include <algorithm>

namespace host {

static constexpr const char* kRootTag = "Root";

using ContentKind = IIDXMLElement::ContentKind;

static InterfacePtr<IIDXMLElement> QueryElement(const XMLReference& element)
{
    return InterfacePtr<IIDXMLElement>(element.Instantiate());
}

XMLReference FindElementOfContent(const UIDRef& item)
{
    // Read without making the reference data: an item never tagged has none.
    XMLReference reference;
    (void)ReadInterface<IXMLReferenceData>(
        item, [&](const IXMLReferenceData& data) { reference = data.GetReference(); });
    InterfacePtr<IIDXMLElement> element(reference.Instantiate());
    // A link that names an element whose content is some other item counts as no element. For
    // example, a duplicate still carries its original's reference until the hook clears it.
    if (!element || element->GetContentItem() != item.GetUID()) {
        return XMLReference();
    }
    return element->GetXMLReference();
}

// What an object can be as an element's content; kNone for an object that cannot be one.
static ContentKind ContentKindOf(const IPMUnknown* item)
{
    if (IsPageItem(item)) {
        return ContentKind::kPageItem;
    }
    // Page items are tested first, so an object that is a page item answers kPageItem even if it
    // also has a table or text model.
    if (InterfacePtr<ITableModel>(item, UseDefaultIID())) {
        return ContentKind::kTable;
    }
    return InterfacePtr<ITextModel>(item, UseDefaultIID()) ? ContentKind::kStory
                                                           : ContentKind::kNone;
}

// Makes `child` the child of `parent` at `index` (-1 or the child count append).
static void InsertChild(IIDXMLElement* parent, IIDXMLElement* child, int32 index)
{
    // Both sides are written, the parent's child list and the child's parent UID, because
    // GetParent reads the latter.
    parent->InsertChildUID(index, ::GetUID(child));
    child->SetParentUID(::GetUID(parent));
}

// Points the content's XML reference data at the element (or, for the nil reference, at none).
static void LinkContent(IDataBase* db, UID content, const XMLReference& element)
{
    InterfacePtr<IXMLReferenceData> data(db, content, UseDefaultIID());
    if (data) {
        data->SetReference(element);
    }
}

std::string DescribeNotXMLName(const WideString& name, const char* what)
{
    if (IsXMLName(name)) {
        return std::string();
    }
    return std::string("the ") + what + " \"" + StringUtils::ConvertWideStringToUTF8(name) +
           "\" is no XML name (a letter, \"_\" or \":\" first, then letters, digits, \"-\", \".\", "
           "\"_\" or \":\"; no blank, no \"/\")";
}

// Answers kFailure, with `why` in `cause` when the caller asked for it.
static ErrorCode RefuseEdit(std::string* cause, const std::string& why)
{
    if (cause != nullptr) {
        *cause = why;
    }
    return kFailure;
}

ErrorCode CreateElement(const WideString& tag, UID content, const XMLReference& parent, int32 index,
                        XMLReference& created, std::string* cause)
{
    // Cleared first, so every refusal and failure leaves `created` nil.
    created = XMLReference();
    IDataBase* db = parent.GetDataBase();
    InterfacePtr<IIDXMLElement> parentElement = QueryElement(parent);
    if (!parentElement) {
        return RefuseEdit(cause, "the parent is no element");
    }
    if (!IsXMLName(tag)) {
        return RefuseEdit(cause, DescribeNotXMLName(tag, "tag"));
    }
    // Only the upper bound is checked here. A negative index passes and is clamped below, so -3
    // inserts as the first child, and an index equal to the child count appends.
    if (index > parentElement->GetChildCount()) {
        return RefuseEdit(cause, "index " + std::to_string(index) + " is past the parent's " +
                                     std::to_string(parentElement->GetChildCount()) + " children");
    }
    ContentKind kind = ContentKind::kNone;
    if (content.IsValid()) {
        InterfacePtr<IPMUnknown> item(db, content, IID_IPMUNKNOWN);
        kind = ContentKindOf(item);
        InterfacePtr<IXMLReferenceData> data(item, UseDefaultIID());
        // Uses FindElementOfContent, so an item whose reference data names an element of other
        // content counts as untagged.
        const bool tagged = FindElementOfContent(UIDRef(db, content)).GetUID().IsValid();
        // Both are needed: the kind decides how the element holds the content, and without
        // IXMLReferenceData the content could not name its element.
        if (kind == ContentKind::kNone || !data) {
            return RefuseEdit(cause, "the content is no page item, story or table of the document");
        }
        if (tagged) {
            return RefuseEdit(cause, "the content is tagged already (it has an element)");
        }
    }
    InterfacePtr<IIDXMLElement> element(
        static_cast<IIDXMLElement*>(db->CreateObject(kXMLElementBoss, IID_IIDXMLELEMENT)));
    if (!element) {
        return kFailure;
    }
    element->SetTag(tag);
    element->SetContent(kind, content);
    InsertChild(parentElement, element, std::max(index, 0));
    created = element->GetXMLReference();
    // The content is linked only after the element holds it and is in place, so its reference data
    // never names a half-made element.
    if (content.IsValid()) {
        LinkContent(db, content, created);
    }
    return kSuccess;
}

ErrorCode SetElementTag(const XMLReference& element, const WideString& tag, std::string* cause)
{
    InterfacePtr<IIDXMLElement> target = QueryElement(element);
    if (!target) {
        return RefuseEdit(cause, "the element is not there");
    }
    if (!IsXMLName(tag)) {
        return RefuseEdit(cause, DescribeNotXMLName(tag, "tag"));
    }
    target->SetTag(tag);
    return kSuccess;
}

ErrorCode SetElementAttribute(const XMLReference& element, const WideString& name,
                              const WideString& value, std::string* cause)
{
    InterfacePtr<IIDXMLElement> target = QueryElement(element);
    if (!target) {
        return RefuseEdit(cause, "the element is not there");
    }
    if (!IsXMLName(name)) {
        return RefuseEdit(cause, DescribeNotXMLName(name, "attribute name"));
    }
    target->SetAttribute(name, value);
    return kSuccess;
}

// Takes a text element's two markers out of its story (its text stays).
static void RemoveMarkers(IDataBase* db, IIDXMLElement* element)
{
    InterfacePtr<ITextModel> model(db, element->GetStory(), UseDefaultIID());
    const UID uid = ::GetUID(element);
    for (const bool16 endMarker : {kTrue, kFalse}) {
        // Each marker's position is looked up afresh, because removing one character shifts the
        // text after it.
        const int32 at = model ? model->FindMarker(uid, endMarker) : -1;
        if (at >= 0) {
            model->RemoveRaw(at, 1);
        }
    }
}

// Deletes the element's boss (after its descendants when they go too), first clearing the XML
// reference data of its content when that names it.
static void DeleteElement(IDataBase* db, IIDXMLElement* element, bool withDescendants)
{
    // Descendants go depth first, while this element's child UIDs can still be read.
    if (withDescendants) {
        for (UID child : element->GetChildUIDs()) {
            InterfacePtr<IIDXMLElement> descendant(db, child, UseDefaultIID());
            if (descendant) {
                DeleteElement(db, descendant, true);
            }
        }
    }
    const UID content = element->GetContentItem();
    // The link is cleared only when the content's reference data names an element that has this
    // content; a link that already names another element is left alone.
    if (content.IsValid() && FindElementOfContent(UIDRef(db, content)).GetUID().IsValid()) {
        LinkContent(db, content, XMLReference());
    }
    // A text-range element lives as two markers in its story, so they go with it.
    if (element->GetContentKind() == ContentKind::kTextRange) {
        RemoveMarkers(db, element);
    }
    static_cast<void>(db->DeleteUID(::GetUID(element)));
}

// Takes the element out of its parent, its children (unless they go with it) in its place.
static void Unlink(IDataBase* db, IIDXMLElement* element, IIDXMLElement* parent,
                   bool removeChildren)
{
    // With nothing to keep, one removal of the element's UID from the parent is enough.
    if (removeChildren || element->GetChildCount() == 0) {
        static_cast<void>(parent->RemoveChildUID(::GetUID(element)));
        return;
    }
    // One removal and an insertion for each child, each an edit of the parent's child list that
    // undo keeps as such: the parent's other children (the root's thousands) are neither copied
    // nor kept for undo.
    const std::vector<UID> children = element->GetChildUIDs();
    // `at` is where the element stood, and each child is inserted there as it advances, so the
    // children keep their order. An element at 2 with children c1 and c2 leaves c1 at 2 and c2 at
    // 3. When `at` is negative, each child is appended.
    int32 at = parent->RemoveChildUID(::GetUID(element));
    for (UID child : children) {
        InterfacePtr<IIDXMLElement> moved(db, child, UseDefaultIID());
        if (moved) {
            moved->SetParentUID(::GetUID(parent));
        }
        parent->InsertChildUID(at, child);
        if (at >= 0) {
            ++at;
        }
    }
}

ErrorCode RemoveElement(const XMLReference& element, bool removeChildren, bool removeEmptiedParent)
{
    IDataBase* db = element.GetDataBase();
    InterfacePtr<IIDXMLElement> target = QueryElement(element);
    InterfacePtr<IIDXMLElement> parent(target ? target->GetParent().Instantiate() : nullptr);
    // The root has no parent and a cell's parent is a table element, so both are refused, as is an
    // element that its parent does not list.
    if (!target || !parent || parent->FindChild(element) < 0 ||
        parent->GetContentKind() == ContentKind::kTable) {
        return kFailure;
    }
    if (target->GetContentKind() == ContentKind::kTable && !removeChildren) {
        // Untagging a table: its cells' elements go, what lies in them takes their places.
        for (UID cell : target->GetChildUIDs()) {
            InterfacePtr<IIDXMLElement> cellElement(db, cell, UseDefaultIID());
            if (cellElement) {
                // A cell's children first move into the table element. The table's own Unlink
                // below then lifts them, with the table's other children, into the table's parent.
                Unlink(db, cellElement, target, false);
                DeleteElement(db, cellElement, false);
            }
        }
    }
    Unlink(db, target, parent, removeChildren);
    DeleteElement(db, target, removeChildren);
    // Walks up while the parent just emptied has no content. It stops at the first parent with
    // children or content, and at the root, which has no grandparent.
    while (removeEmptiedParent && parent->GetChildCount() == 0 &&
           parent->GetContentKind() == ContentKind::kNone) {
        InterfacePtr<IIDXMLElement> grandParent(parent->GetParent().Instantiate());
        if (!grandParent) {
            break;
        }
        Unlink(db, parent, grandParent, true);
        DeleteElement(db, parent, true);
        parent = grandParent;
    }
    return kSuccess;
}

XMLReference CopyElement(const XMLReference& original, UID content, const XMLReference& parent,
                         int32 index)
{
    IDataBase* db = parent.GetDataBase();
    const IDataBase* sourceDB = original.GetDataBase();
    // The copy is made in the parent's database, so the source may lie in another one. Its boss
    // supplies the class and the persistent data.
    const Boss* source = sourceDB ? sourceDB->FindBoss(original.GetUID()) : nullptr;
    InterfacePtr<IIDXMLElement> parentElement = QueryElement(parent);
    InterfacePtr<IIDXMLElement> sourceElement = QueryElement(original);
    if (!source || !parentElement || !sourceElement) {
        return XMLReference();
    }
    InterfacePtr<IIDXMLElement> copy(
        static_cast<IIDXMLElement*>(db->CreateObject(source->GetClass(), IID_IIDXMLELEMENT)));
    const Boss* copyBoss = Boss::FromInterface(copy);
    if (!copyBoss) {
        return XMLReference();
    }
    MemoryStream writer = MemoryStream::Writer();
    // Every persistent interface of the source goes through a memory stream into the copy's boss,
    // so data that other libraries add is copied without knowing its types.
    WritePersistentData(*source, writer);
    MemoryStream reader = MemoryStream::Reader(writer.TakeBytes());
    if (ReadPersistentData(*copyBoss, reader) != kSuccess) {
        return XMLReference();
    }
    // The streamed data brought the original's child list and content, so both are reset to no
    // children and the given content.
    copy->SetChildUIDs({});
    copy->SetContent(content.IsValid() ? sourceElement->GetContentKind() : ContentKind::kNone,
                     content);
    InsertChild(parentElement, copy, index);
    // A text element's content is the story its markers are in, and that story's reference data is
    // left unchanged.
    if (content.IsValid() && copy->GetContentKind() != ContentKind::kTextRange) {
        LinkContent(db, content, copy->GetXMLReference());
    }
    return copy->GetXMLReference();
}

ErrorCode MoveElement(const XMLReference& element, const XMLReference& parent, int32 index)
{
    InterfacePtr<IIDXMLElement> moved = QueryElement(element);
    InterfacePtr<IIDXMLElement> target = QueryElement(parent);
    InterfacePtr<IIDXMLElement> oldParent =
        moved ? QueryElement(moved->GetParent()) : InterfacePtr<IIDXMLElement>();
    // Moves stay within one database. The root, which has no parent, cannot move.
    if (!moved || !target || !oldParent || parent.GetDataBase() != element.GetDataBase()) {
        return kFailure;
    }
    // Walks from the new parent up to the root. Meeting the element there means the parent lies
    // inside it, and the move would make a cycle.
    for (XMLReference above = parent; above.GetUID().IsValid();) {
        if (above == element) {
            return kFailure;
        }
        InterfacePtr<IIDXMLElement> step = QueryElement(above);
        above = step ? step->GetParent() : XMLReference();
    }
    // Removed before inserting, so when the target is the old parent, `index` counts its children
    // without the element.
    static_cast<void>(oldParent->RemoveChildUID(element.GetUID()));
    InsertChild(target, moved, index);
    return kSuccess;
}

XMLReference RootElementOf(IDataBase* db)
{
    // The root element is named by the reference data of the database's root object, which
    // CreateRootElement sets on the document.
    InterfacePtr<IXMLReferenceData> rootData(db, db ? db->GetRootUID() : kInvalidUID,
                                             UseDefaultIID());
    return rootData ? rootData->GetReference() : XMLReference();
}

void CreateRootElement(IDocument* document)
{
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<IXMLReferenceData> rootData(document, UseDefaultIID());
    InterfacePtr<IIDXMLElement> root(
        db ? static_cast<IIDXMLElement*>(db->CreateObject(kXMLElementBoss, IID_IIDXMLELEMENT))
           : nullptr);
    // Nothing happens when the document has no reference data or the element cannot be made. The
    // root gets no parent and no content.
    if (!rootData || !root) {
        return;
    }
    root->SetTag(WideString(kRootTag));
    rootData->SetReference(root->GetXMLReference());
}

}  // namespace host
