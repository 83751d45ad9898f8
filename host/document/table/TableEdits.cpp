/*
 * Helpers for tables stored as runs of table characters in a story's text, each character tied to
 * its table's UID through GetTableAt. Every query scans the story from its start, so its cost
 * grows with the story's length. InsertTable builds a table's character block and inserts it.
 * DeleteTable removes the table's XML elements, then its characters, then its object.
 * CopyTablesOfStory gives the tables of a copied story fresh objects and repoints the copied
 * characters at them.
 */
#include "host/document/table/TableEdits.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLStructureEdits.h"

#include <algorithm>

namespace host {

// Collects every index owned by the table, in increasing order; the result is empty for a nil
// model or an invalid UID.
std::vector<int32> TableCharacterIndices(const ITextModel* model, UID table)
{
    std::vector<int32> places;
    for (int32 i = 0; model && table.IsValid() && i < model->TotalLength(); ++i) {
        if (model->GetTableAt(i) == table) {
            places.push_back(i);
        }
    }
    return places;
}

UID FindTableHoldingIndex(const ITextModel* model, int32 index)
{
    // Tables do not nest: the table open at the index, if any, holds it.
    UID open;
    // Only characters before the index count. Example: with an anchor at 5 and the table end at 9,
    // indices 6 to 9 have seen the anchor and return the table. Index 10 has also seen the end, so
    // it returns invalid. Index 5 itself lies outside the table.
    for (int32 i = 0; model && i < std::min(index, model->TotalLength()); ++i) {
        const UID owner = model->GetTableAt(i);
        if (!owner.IsValid()) {
            continue;
        }
        const UTF32TextChar c = model->GetChar(i);
        open = c == ITableModel::kTableAnchor ? owner
               : c == ITableModel::kTableEnd  ? kInvalidUID
                                              : open;
    }
    return open;
}

std::vector<UID> TablesOfStory(const ITextModel* model)
{
    std::vector<UID> tables;
    for (int32 i = 0; model && i < model->TotalLength(); ++i) {
        // Only anchor characters count, so each table is listed once, in story order.
        if (model->GetChar(i) == ITableModel::kTableAnchor && model->GetTableAt(i).IsValid()) {
            tables.push_back(model->GetTableAt(i));
        }
    }
    return tables;
}

ErrorCode InsertTable(ITextModel* model, int32 index, int32 rows, int32 columns, UIDRef& created)
{
    created = UIDRef::gNull;
    IDataBase* db = ::GetDataBase(model);
    // The index may be at most TotalLength() - 1, so the block goes in before the story's final
    // character at the latest. Dividing for the column limit keeps rows times columns within
    // kMaximumTableCells without overflowing the multiplication.
    if (!db || index < 0 || index > model->TotalLength() - 1 || rows < 1 || columns < 1 ||
        rows > kMaximumTableCells || columns > kMaximumTableCells / rows ||
        FindTableHoldingIndex(model, index).IsValid()) {
        return kFailure;
    }
    InterfacePtr<ITableModel> table(
        static_cast<ITableModel*>(db->CreateObject(kTableBoss, IID_ITABLEMODEL)));
    if (!table) {
        return kFailure;
    }
    const UID uid = ::GetUID(table.get());
    table->Set(::GetUID(model), rows, columns);
    // Example: 2 rows of 3 columns give anchor, CellEnd, CellEnd, RowEnd, CellEnd, CellEnd,
    // TableEnd. That is seven characters, six empty cells, every character owned by uid.
    std::u32string block(1, ITableModel::kTableAnchor);
    for (int32 row = 0; row < rows; ++row) {
        block.append(static_cast<std::size_t>(columns - 1), ITableModel::kCellEnd);
        block.push_back(row + 1 < rows ? ITableModel::kRowEnd : ITableModel::kTableEnd);
    }
    model->InsertRaw(index, block, std::vector<UID>(block.size(), uid));
    created = UIDRef(db, uid);
    return kSuccess;
}

ErrorCode DeleteTable(const UIDRef& table)
{
    IDataBase* db = table.GetDataBase();
    InterfacePtr<ITableModel> model(table, UseDefaultIID());
    InterfacePtr<ITextModel> story(model ? model->GetStory() : UIDRef::gNull, UseDefaultIID());
    if (!story) {
        return kFailure;
    }
    // The table's own element goes first, removed together with its children.
    const XMLReference element = FindElementOfContent(table);
    if (element.GetUID().IsValid() &&
        RemoveElement(element, /*removeChildren=*/true, false) != kSuccess) {
        return kFailure;
    }
    // Elements lying in the cells of an untagged table (or left by one): both markers inside.
    std::vector<int32> places = TableCharacterIndices(story, table.GetUID());
    while (!places.empty()) {
        UID inside;
        // Searches for a marker element between the first and last table characters. Each removal
        // changes the text, so the indices are recomputed before the next search, and the loop
        // stops when none is found.
        for (int32 i = places.front(); i < places.back() && !inside.IsValid(); ++i) {
            inside = story->GetMarkerElement(i);
        }
        if (!inside.IsValid()) {
            break;
        }
        if (RemoveElement(XMLReference(db, inside), /*removeChildren=*/true, false) != kSuccess) {
            return kFailure;
        }
        places = TableCharacterIndices(story, table.GetUID());
    }
    if (!places.empty()) {
        // The block is removed as one run, from the first table character through the last.
        story->RemoveRaw(places.front(), places.back() - places.front() + 1);
    }
    return db->DeleteUID(table.GetUID());
}

ErrorCode CopyTablesOfStory(IDataBase* sourceDB, ITextModel* copy, std::map<UID, UID>& copies)
{
    IDataBase* targetDB = ::GetDataBase(copy);
    // The copy's characters still name the source tables, so each of those UIDs is copied out of
    // sourceDB.
    for (UID original : TablesOfStory(copy)) {
        InterfacePtr<IPMUnknown> created = CopyBoss(sourceDB, targetDB, original);
        InterfacePtr<ITableModel> table(created, UseDefaultIID());
        InterfacePtr<IXMLReferenceData> data(created, UseDefaultIID());
        if (!table || !data) {
            return kFailure;
        }
        // The copy keeps its row and column counts but is pointed at the copied story. Its XML
        // reference is cleared, so it starts untagged.
        table->Set(::GetUID(copy), table->GetRowCount(), table->GetColumnCount());
        data->SetReference(XMLReference());
        copies[original] = ::GetUID(table.get());
    }
    // Second pass: each character whose owner appears in copies is given the new table's UID
    // through SetMarkerElement. A failure in the first loop returns before this pass, leaving the
    // entries already added in copies.
    for (int32 i = 0; i < copy->TotalLength(); ++i) {
        const auto found = copies.find(copy->GetTableAt(i));
        if (found != copies.end()) {
            copy->SetMarkerElement(i, found->second);
        }
    }
    return kSuccess;
}

}  // namespace host
