/*
 * Builds, copies and places XML elements over story text and over tables. CreateTextElement checks
 * the request through DescribeTextElementRefusal, picks the parent (the deepest element holding
 * the start, else the one StoryElement finds or makes), inserts the two markers, and then regroups
 * the parent's children by their text positions from TextPositionOf. DuplicateElement copies the
 * element tree with CopyTree and then inserts a copy of the marked text whose markers are owned by
 * the copies. TagTable places the table's element by its anchor, then makes each cell's element
 * through CreateTextElement and moves it under the table's element.
 */
#include "host/document/xml/XMLTextEdits.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLNames.h"
#include "host/document/xml/XMLStructureEdits.h"

#include <map>

namespace host {

using ContentKind = IIDXMLElement::ContentKind;

static constexpr const char* kStoryTag = "Story";

// Whether every element with a marker in [start, end) has both its markers there.
static bool HoldsWholeElements(const ITextModel* model, int32 start, int32 end)
{
    // Counts the markers of each owning element in the range; an element wholly inside counts 2.
    // For example, a range holding A's start marker and both of B's gives {A: 1, B: 2}, so the
    // range is refused. An empty range leaves the map empty and passes.
    std::map<UID, int32> seen;
    for (int32 i = start; i < end; ++i) {
        const UID owner = model->GetMarkerElement(i);
        if (owner.IsValid()) {
            ++seen[owner];
        }
    }
    for (const auto& entry : seen) {
        if (entry.second != 2) {
            return false;
        }
    }
    return true;
}

// Whether [start, end) holds a table character.
static bool HoldsTableCharacter(const ITextModel* model, int32 start, int32 end)
{
    // Any index whose character anchors a table refuses the range.
    for (int32 i = start; i < end; ++i) {
        if (model->GetTableAt(i).IsValid()) {
            return true;
        }
    }
    return false;
}

// Where a child of an element lying in a story begins in its text: a text element's start
// marker, a table element's anchor; -1 for any other.
static int32 TextPositionOf(IDataBase* db, const ITextModel* model, UID child)
{
    // A table element only counts when its table lies in this same story; one anchored elsewhere
    // gets -1. Every other child answers its start marker (kFalse), or -1 when it has none in this
    // story.
    InterfacePtr<IIDXMLElement> element(db, child, UseDefaultIID());
    if (element && element->GetContentKind() == ContentKind::kTable) {
        InterfacePtr<ITableModel> table(db, element->GetContentItem(), UseDefaultIID());
        return table && table->GetStory().GetUID() == ::GetUID(model) ? table->GetAnchorIndex()
                                                                      : -1;
    }
    return model->FindMarker(child, kFalse);
}

// The story's element, tagging the story "Story" (appended to the root) when it has none.
static XMLReference StoryElement(const UIDRef& story)
{
    // An invalid UID means the story has no element yet.
    const XMLReference existing = FindElementOfContent(story);
    if (existing.GetUID().IsValid()) {
        return existing;
    }
    IDataBase* db = story.GetDataBase();
    InterfacePtr<IXMLReferenceData> rootData(db, db->GetRootUID(), UseDefaultIID());
    // The root element is reached through the document, the database's root object.
    InterfacePtr<IIDXMLElement> root(rootData ? rootData->GetReference().Instantiate() : nullptr);
    XMLReference created;
    // Appended as the root's last child. Any failure gives an empty reference, so the caller's
    // Instantiate yields null and it refuses.
    if (!root || CreateElement(WideString(kStoryTag), story.GetUID(), root->GetXMLReference(),
                               root->GetChildCount(), created) != kSuccess) {
        return XMLReference();
    }
    return created;
}

// Why a new text element over [start, end) of the story is refused; empty when it is not.
static std::string DescribeTextElementRefusal(const WideString& tag, const ITextModel* model,
                                              int32 start, int32 end)
{
    if (!model) {
        return "the item has no story";
    }
    if (!IsXMLName(tag)) {
        return DescribeNotXMLName(tag, "tag");
    }
    // The last usable index: with TotalLength 10, start and end may go up to 9, and a range of 3
    // to 12 is refused with "0 to 9" in the cause.
    const int32 length = model->TotalLength() - 1;
    if (start < 0 || end < start || end > length) {
        return "the range " + std::to_string(start) + " to " + std::to_string(end) +
               " is not within the story's indices 0 to " + std::to_string(length);
    }
    // The checks run in order, and the first that fails supplies the cause.
    if (!HoldsWholeElements(model, start, end)) {
        return "the range " + std::to_string(start) + " to " + std::to_string(end) +
               " crosses the start or end of another element (it holds only one of its markers)";
    }
    if (HoldsTableCharacter(model, start, end)) {
        return "the range holds a table";
    }
    return std::string();
}

ErrorCode CreateTextElement(const WideString& tag, const UIDRef& story, int32 start, int32 end,
                            XMLReference& created, std::string* cause)
{
    // Cleared first so that every failure leaves an empty reference.
    created = XMLReference();
    IDataBase* db = story.GetDataBase();
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    const std::string refusal = DescribeTextElementRefusal(tag, model.get(), start, end);
    if (!refusal.empty()) {
        if (cause != nullptr) {
            *cause = refusal;
        }
        return kFailure;
    }
    // No holding element means the new element goes under the story's element, which is made here
    // if the story has none.
    const UID holder = model->GetElementHoldingIndex(start);
    const XMLReference parentRef =
        holder.IsValid() ? XMLReference(db, holder) : StoryElement(story);
    InterfacePtr<IIDXMLElement> parent(parentRef.Instantiate());
    // The element object is only created once a parent exists.
    InterfacePtr<IIDXMLElement> element(
        parent ? static_cast<IIDXMLElement*>(db->CreateObject(kXMLElementBoss, IID_IIDXMLELEMENT))
               : nullptr);
    if (!element) {
        return kFailure;
    }
    const UID uid = ::GetUID(element.get());
    element->SetTag(tag);
    element->SetContent(ContentKind::kTextRange, story.GetUID());
    // The end marker goes in first so that `start` still names the right place. The start marker
    // then shifts it by one. For example, with start 2 and end 5, the markers end up at 2 and 6,
    // and the text that lay at 2..4 now lies at 3..5.
    model->InsertRaw(end, std::u32string(1, ITextModel::kTextMarker), {uid});
    model->InsertRaw(start, std::u32string(1, ITextModel::kTextMarker), {uid});
    const int32 startMarker = start;
    const int32 endMarker = end + 1;

    // The parent's text children inside the range move under the new element; the new element
    // goes before the first child whose text follows it.
    std::vector<UID> siblings;
    std::vector<UID> inside;
    int32 index = -1;
    // Children whose start lies strictly between the new markers move inside and keep their order.
    // The insertion index is taken at the first remaining child that begins after the end marker.
    // Children at -1 (without text in this story) stay where they are, among the siblings.
    for (UID child : parent->GetChildUIDs()) {
        const int32 at = TextPositionOf(db, model, child);
        if (at > startMarker && at < endMarker) {
            inside.push_back(child);
            continue;
        }
        if (at > endMarker && index < 0) {
            index = static_cast<int32>(siblings.size());
        }
        siblings.push_back(child);
    }
    // When no child follows the new element in the text, it is appended.
    siblings.insert(index < 0 ? siblings.end() : siblings.begin() + index, uid);
    parent->SetChildUIDs(siblings);
    // Links are set on both sides: the parent's list, the new element's parent and children, and
    // each moved child's parent.
    element->SetParentUID(::GetUID(parent.get()));
    element->SetChildUIDs(inside);
    for (UID child : inside) {
        InterfacePtr<IIDXMLElement> moved(db, child, UseDefaultIID());
        if (moved) {
            moved->SetParentUID(uid);
        }
    }
    created = element->GetXMLReference();
    return kSuccess;
}

// Copies `original` and its descendants (text elements of `model`) as the child of `parent`
// at `index`, recording original -> copy.
static bool CopyTree(const XMLReference& original, UID story, const XMLReference& parent,
                     int32 index, std::map<UID, UID>& copies, std::vector<XMLReference>& created)
{
    // Only the top copy goes at `index`. Descendants are appended under their copied parent, so
    // they keep the original order. Copying stops at the first failure, and the copies already
    // made stay.
    InterfacePtr<IIDXMLElement> element(original.Instantiate());
    const XMLReference copy =
        element ? CopyElement(original, story, parent, index) : XMLReference();
    if (!copy.GetUID().IsValid()) {
        return false;
    }
    // The map lets DuplicateElement give each copied marker to the copy of its owner.
    copies[original.GetUID()] = copy.GetUID();
    created.push_back(copy);
    for (int32 i = 0; i < element->GetChildCount(); ++i) {
        if (!CopyTree(element->GetNthChild(i), story, copy, -1, copies, created)) {
            return false;
        }
    }
    return true;
}

ErrorCode DuplicateElement(const XMLReference& original, const XMLReference& parent, int32 index,
                           std::vector<XMLReference>& created)
{
    // Cleared first so that a failure leaves no stale entries.
    created.clear();
    IDataBase* db = original.GetDataBase();
    InterfacePtr<IIDXMLElement> element(original.Instantiate());
    InterfacePtr<IIDXMLElement> ownParent(element ? element->GetParent().Instantiate() : nullptr);
    // The root, or an element without a parent, is refused.
    if (!ownParent) {
        return kFailure;
    }
    switch (element->GetContentKind()) {
    case ContentKind::kNone: {
        InterfacePtr<IIDXMLElement> target(parent.Instantiate());
        // An index of -1 passes this check and appends; an index past the child count is refused.
        if (!target || index > target->GetChildCount()) {
            return kFailure;
        }
        // kInvalidUID as the story: an element without content has no text to copy.
        const XMLReference copy = CopyElement(original, kInvalidUID, parent, index);
        if (!copy.GetUID().IsValid()) {
            return kFailure;
        }
        created.push_back(copy);
        return kSuccess;
    }
    case ContentKind::kPageItem:
    case ContentKind::kStory:
    case ContentKind::kTable:
        return kFailure;
    case ContentKind::kTextRange:
        break;
    }
    InterfacePtr<ITextModel> model(db, element->GetStory(), UseDefaultIID());
    // kFalse asks for the start marker and kTrue for the end marker; -1 means the element has no
    // marker in the story.
    const int32 startMarker = model ? model->FindMarker(original.GetUID(), kFalse) : -1;
    const int32 endMarker = model ? model->FindMarker(original.GetUID(), kTrue) : -1;
    // A cell's element, and text holding a table, cannot be copied beside themselves.
    if (startMarker < 0 || endMarker < 0 || ownParent->GetContentKind() == ContentKind::kTable ||
        HoldsTableCharacter(model, startMarker, endMarker)) {
        return kFailure;
    }
    std::map<UID, UID> copies;
    if (!CopyTree(original, element->GetStory(), ownParent->GetXMLReference(),
                  ownParent->FindChild(original) + 1, copies, created)) {
        return kFailure;
    }
    // Both markers are included: with markers at 4 and 9, six characters (4..9) are copied.
    const int32 length = endMarker - startMarker + 1;
    const WideString text = model->GetText(startMarker, length);
    std::vector<UID> owners;
    // Each marker of the copied text is given to the copy of its owner; ordinary characters keep
    // kInvalidUID.
    for (int32 i = startMarker; i <= endMarker; ++i) {
        const UID owner = model->GetMarkerElement(i);
        owners.push_back(owner.IsValid() ? copies[owner] : kInvalidUID);
    }
    // Inserted after the end marker, so the original's markers keep their indices.
    model->InsertRaw(endMarker + 1, text.GetCodePoints(), owners);
    return kSuccess;
}

ErrorCode TagTable(const UIDRef& table, const WideString& tableTag, const WideString& cellTag,
                   XMLReference& created)
{
    // Cleared first so that a failure leaves an empty reference.
    created = XMLReference();
    IDataBase* db = table.GetDataBase();
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    InterfacePtr<IXMLReferenceData> data(table, UseDefaultIID());
    const UIDRef story = model ? model->GetStory() : UIDRef::gNull;
    InterfacePtr<ITextModel> text(story, UseDefaultIID());
    const int32 anchor = model ? model->GetAnchorIndex() : -1;
    // A table that already has an element is refused, as is a table whose anchor is no longer in
    // its story.
    if (!data || !text || anchor < 0 || !IsXMLName(tableTag) || !IsXMLName(cellTag) ||
        FindElementOfContent(table).GetUID().IsValid()) {
        return kFailure;
    }
    // The table's element goes where its anchor lies in the text, like a text element.
    const UID holder = text->GetElementHoldingIndex(anchor);
    const XMLReference parentRef =
        holder.IsValid() ? XMLReference(db, holder) : StoryElement(story);
    InterfacePtr<IIDXMLElement> parent(parentRef.Instantiate());
    if (!parent) {
        return kFailure;
    }
    // Appended unless some child begins after the anchor; the first such child gives the index.
    int32 index = parent->GetChildCount();
    for (int32 i = 0; i < parent->GetChildCount(); ++i) {
        if (TextPositionOf(db, text, parent->GetNthChild(i).GetUID()) > anchor) {
            index = i;
            break;
        }
    }
    XMLReference tableElement;
    // The table's element has the table as its content and no markers of its own.
    if (CreateElement(tableTag, table.GetUID(), parentRef, index, tableElement) != kSuccess) {
        return kFailure;
    }
    // Each cell's element over the cell's whole text (what lies in it becomes its children),
    // then moved under the table's element, in row order.
    for (int32 row = 0; row < model->GetRowCount(); ++row) {
        for (int32 column = 0; column < model->GetColumnCount(); ++column) {
            const RangeData cell = model->GetCellRange(row, column);
            XMLReference cellElement;
            if (CreateTextElement(cellTag, story, cell.Start(), cell.End(), cellElement) !=
                    kSuccess ||
                MoveElement(cellElement, tableElement, -1) != kSuccess) {
                return kFailure;
            }
        }
    }
    created = tableElement;
    return kSuccess;
}

}  // namespace host
