/*
 * Carries out the story changes the text commands make, through the text model, the frame's link
 * to its story and the XML structure. ReplaceStoryText first grows its range over whole tables. It
 * then deletes those tables and the elements lying wholly inside the range, and hands what is left
 * to the model's raw replace. DeleteStory removes the tables and the marker elements before the
 * story's own element and the story. CopyStory copies the story boss with CopyBoss, then its
 * tables, then its elements parents first, and last points the copy's markers at the element
 * copies.
 */
#include "host/document/text/StoryEdits.h"

#include "host/core/commands/Command.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/WideString.h"
#include "host/document/table/ITableModel.h"
#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLStructureEdits.h"

#include <algorithm>
#include <map>
#include <set>

namespace host {

InterfacePtr<ITextModel> QueryStoryOfFrame(const UIDRef& frame)
{
    // When the frame has no ITextFrameStory, the model is asked for kInvalidUID instead of a
    // story's UID.
    InterfacePtr<ITextFrameStory> story(frame, UseDefaultIID());
    return InterfacePtr<ITextModel>(
        frame.GetDataBase(), story ? story->GetTextContentUID() : kInvalidUID, UseDefaultIID());
}

UIDRef CreateStory(const UIDRef& frame)
{
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<ITextFrameStory> frameStory(frame, UseDefaultIID());
    // The model is made only when the frame can link to a story; otherwise nothing is created and
    // gNull comes back.
    InterfacePtr<ITextModel> model(frameStory ? CreateObject2<ITextModel>(db, kTextStoryBoss)
                                              : nullptr);
    if (!model) {
        return UIDRef::gNull;
    }
    // The story's thread is set to the one frame, and then the frame points at the story, so both
    // sides of the link are set.
    model->SetFrames({frame.GetUID()});
    frameStory->SetTextContentUID(::GetUID(model.get()));
    return ::GetUIDRef(model.get());
}

// Each element owning a marker in [start, start + length), with how many of its markers lie
// there, in the order of their first marker.
static std::vector<std::pair<UID, int32>> MarkersIn(const ITextModel* model, int32 start,
                                                    int32 length)
{
    // A linear search keeps the order of first markers; an element with both markers in the range
    // ends with a count of 2.
    std::vector<std::pair<UID, int32>> owners;
    for (int32 i = start; i < start + length; ++i) {
        const UID owner = model->GetMarkerElement(i);
        if (!owner.IsValid()) {
            continue;
        }
        auto known = std::find_if(owners.begin(), owners.end(),
                                  [&](const auto& entry) { return entry.first == owner; });
        if (known == owners.end()) {
            owners.emplace_back(owner, 1);
        } else {
            ++known->second;
        }
    }
    return owners;
}

// Grows [start, start + length) over the whole of every table whose anchor it holds; false when
// it holds a table character of a table whose anchor it does not hold. `tables` receives the
// tables that go.
static bool TakeWholeTables(const ITextModel* model, int32 start, int32& length,
                            std::vector<UID>& tables)
{
    for (int32 i = start; i < start + length; ++i) {
        const UID table = model->GetTableAt(i);
        if (!table.IsValid()) {
            continue;
        }
        // A table character that is not the anchor means the range starts inside a table it cannot
        // take whole, so the range is refused.
        if (model->GetChar(i) != ITableModel::kTableAnchor) {
            return false;
        }
        const std::vector<int32> places = TableCharacterIndices(model, table);
        // For start 10 and length 3, with an anchor at 11 and the table's last character at 40,
        // length becomes max(3, 41 - 10) = 31. The index jumps to 40, so the loop's ++i resumes
        // after the table.
        length = std::max(length, places.back() + 1 - start);
        i = places.back();
        tables.push_back(table);
    }
    return true;
}

ErrorCode ReplaceStoryText(ITextModel* model, int32 start, int32 length, const WideString& text)
{
    IDataBase* db = ::GetDataBase(model);
    std::vector<UID> tables;
    // The test start + length > TotalLength() - 1 keeps the end-of-story character out. With
    // TotalLength 5, start 2 and length 3 reach index 4 and fail. TakeWholeTables runs last, so it
    // sees only a range that lies inside the text.
    if (!model || !db || start < 0 || length < 0 || start + length > model->TotalLength() - 1 ||
        !TakeWholeTables(model, start, length, tables)) {
        return kFailure;
    }
    // Tables go first, whole, then the elements wholly inside (with their markers and their
    // descendants).
    int32 left = length;
    for (UID table : tables) {
        const int32 before = model->TotalLength();
        if (DeleteTable(UIDRef(db, table)) != kSuccess) {
            return kFailure;
        }
        // The range still begins at start, so what the model lost is what the range lost: deleting
        // a 29-character table from 31 indices leaves 2.
        left -= before - model->TotalLength();
    }
    // The markers are gathered only after the tables are gone, so their indices fit the shortened
    // range.
    for (const auto& [owner, count] : MarkersIn(model, start, left)) {
        const XMLReference element(db, owner);
        // A count of 2 means both markers lie inside the range. An element with only one marker
        // inside reaches out of the range and keeps its markers.
        if (count == 2 && InterfacePtr<IIDXMLElement>(element.Instantiate())) {
            const int32 before = model->TotalLength();
            if (RemoveElement(element, /*removeChildren=*/true, false) != kSuccess) {
                return kFailure;
            }
            left -= before - model->TotalLength();
        }
    }
    // Then the text, keeping the markers of elements reaching out of the range and the
    // characters of the tables the range lies in. The new text takes the attributes of the
    // first character it replaces.
    model->ReplaceTextRaw(start, left, text.GetCodePoints(),
                          length > 0 ? &model->GetAttributeRuns().AttributesAt(start) : nullptr);
    return kSuccess;
}

ErrorCode DeleteStory(const UIDRef& story)
{
    IDataBase* db = story.GetDataBase();
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    if (!model) {
        return kFailure;
    }
    // The tables go first, then every element with a marker anywhere in the story (with its
    // children), then the story's own element (keeping its children), and the story's UID last.
    for (UID table : TablesOfStory(model)) {
        if (DeleteTable(UIDRef(db, table)) != kSuccess) {
            return kFailure;
        }
    }
    for (const auto& entry : MarkersIn(model, 0, model->TotalLength())) {
        const XMLReference element(db, entry.first);
        if (InterfacePtr<IIDXMLElement>(element.Instantiate()) &&
            RemoveElement(element, /*removeChildren=*/true, false) != kSuccess) {
            return kFailure;
        }
    }
    const XMLReference storyElement = FindElementOfContent(story);
    if (storyElement.GetUID().IsValid() &&
        RemoveElement(storyElement, /*removeChildren=*/false, false) != kSuccess) {
        return kFailure;
    }
    return db->DeleteUID(story.GetUID());
}

InterfacePtr<IPMUnknown> CopyBoss(IDataBase* sourceDB, IDataBase* targetDB, UID original)
{
    const Boss* source = sourceDB->FindBoss(original);
    InterfacePtr<IPMUnknown> created(source ? targetDB->CreateObject(source->GetClass()) : nullptr);
    const Boss* copy = Boss::FromInterface(created);
    if (!copy) {
        return InterfacePtr<IPMUnknown>();
    }
    // The copy gets its data by writing the source's persistent data to a memory stream and
    // reading it back into the new boss.
    MemoryStream writer = MemoryStream::Writer();
    WritePersistentData(*source, writer);
    MemoryStream reader = MemoryStream::Reader(writer.TakeBytes());
    if (ReadPersistentData(*copy, reader) != kSuccess) {
        return InterfacePtr<IPMUnknown>();
    }
    return created;
}

UIDRef CopyStory(const UIDRef& story, const UIDRef& frame)
{
    IDataBase* db = story.GetDataBase();
    IDataBase* targetDB = frame.GetDataBase();
    InterfacePtr<ITextFrameStory> frameStory(frame, UseDefaultIID());
    if (!db || !targetDB) {
        return UIDRef::gNull;
    }
    InterfacePtr<IPMUnknown> created = CopyBoss(db, targetDB, story.GetUID());
    InterfacePtr<ITextModel> copy(created, UseDefaultIID());
    InterfacePtr<IXMLReferenceData> copyData(created, UseDefaultIID());
    // After CopyBoss the copy holds the original's frames and element reference. Both are
    // replaced, so the copy is shown by `frame` alone and has no element until one is made below.
    if (!copy || !frameStory || !copyData) {
        return UIDRef::gNull;
    }
    const UID copyUID = ::GetUID(copy.get());
    copy->SetFrames({frame.GetUID()});
    copyData->SetReference(XMLReference());
    frameStory->SetTextContentUID(copyUID);

    std::map<UID, UID> tableCopies;
    // tableCopies maps each original table to its copy; copiedTableOf inverts it, so a table found
    // in the copy leads back to the original's element.
    if (CopyTablesOfStory(db, copy, tableCopies) != kSuccess) {
        return UIDRef::gNull;
    }

    // Original element UID -> its copy; parents are copied before their children (a table's
    // element comes at its anchor, before its cells' elements), each with its content's copy.
    std::map<UID, XMLReference> copies;
    std::vector<std::pair<UID, UID>> originals;
    const XMLReference storyElement = FindElementOfContent(story);
    if (storyElement.GetUID().IsValid()) {
        originals.emplace_back(storyElement.GetUID(), copyUID);
    }
    std::map<UID, UID> copiedTableOf;
    for (const auto& [original, tableCopy] : tableCopies) {
        copiedTableOf[tableCopy] = original;
    }
    std::set<UID> seen;
    // The copy's markers still name the original elements, so they key the originals to copy;
    // `seen` keeps each element to its first marker.
    for (int32 i = 0; i < copy->TotalLength(); ++i) {
        const UID owner = copy->GetMarkerElement(i);
        if (owner.IsValid() && seen.insert(owner).second) {
            originals.emplace_back(owner, copyUID);
        }
        const UID tableCopy = copy->GetTableAt(i);
        // A table's element is added only at its anchor, with the table copy as its content, so it
        // comes before the elements of its cells.
        const XMLReference tableElement =
            tableCopy.IsValid() && copy->GetChar(i) == ITableModel::kTableAnchor
                ? FindElementOfContent(UIDRef(db, copiedTableOf[tableCopy]))
                : XMLReference();
        if (tableElement.GetUID().IsValid()) {
            originals.emplace_back(tableElement.GetUID(), tableCopy);
        }
    }
    for (const auto& [uid, content] : originals) {
        const XMLReference original(db, uid);
        InterfacePtr<IIDXMLElement> element(original.Instantiate());
        if (!element) {
            return UIDRef::gNull;
        }
        const XMLReference parent = element->GetParent();
        const auto parentCopy = copies.find(parent.GetUID());
        InterfacePtr<IIDXMLElement> parentElement(parent.Instantiate());
        // When the parent is already copied, the new element goes at the end of that copy.
        // Otherwise it goes at the end of the target's root when the databases differ, or right
        // after the original among its parent's children when they match.
        const XMLReference made =
            parentCopy != copies.end() ? CopyElement(original, content, parentCopy->second, -1)
            : db != targetDB
                ? CopyElement(original, content, RootElementOf(targetDB), -1)
                : CopyElement(original, content, parent,
                              parentElement ? parentElement->FindChild(original) + 1 : -1);
        if (!made.GetUID().IsValid()) {
            return UIDRef::gNull;
        }
        copies[uid] = made;
    }
    // Each marker is pointed at its element's copy only now, once every owner has been copied.
    for (int32 i = 0; i < copy->TotalLength(); ++i) {
        const UID owner = copy->GetMarkerElement(i);
        if (owner.IsValid()) {
            copy->SetMarkerElement(i, copies[owner].GetUID());
        }
    }
    return UIDRef(targetDB, copyUID);
}

void NotifyDocumentOfCommand(Command& command)
{
    // Nothing is broadcast unless both the command's boss and the notify utilities are found.
    const Boss* boss = Boss::FromInterface(&command);
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    if (boss && notify) {
        notify->NotifyDocumentObservers(*command.GetItemList(), boss->GetClass(), IID_IDOCUMENT,
                                        &command);
    }
}

}  // namespace host
