#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"

#include <map>
#include <vector>

class ITextModel;

// The changes of tables in stories, for the table commands and the story edits (inside a running
// command, so every change is recorded for undo). Each checks before it changes anything:
// kFailure means nothing changed. None sets the global error code; the callers do. See
// ITableModel.h for how a table lies in its story's text.
namespace host {

// The most cells a table may have (rows x columns).
constexpr int32 kMaximumTableCells = 10000;

// The indices of a table's characters in the story: its anchor first, then its cells' end
// characters in order. Empty when the story holds none of them.
std::vector<int32> TableCharacterIndices(const ITextModel* model, UID table);

// The table whose cell index p lies in (see ITableModel.h); kInvalidUID when none.
UID FindTableHoldingIndex(const ITextModel* model, int32 index);

// The tables of the story, in the order of their anchors.
std::vector<UID> TablesOfStory(const ITextModel* model);

// A new empty table of `rows` x `columns` cells anchored before the character at `index`.
// Refused: an index outside [0, length - 1], an index inside another table's cell, counts below
// 1 or more than kMaximumTableCells cells.
[[nodiscard]] ErrorCode InsertTable(ITextModel* model, int32 index, int32 rows, int32 columns,
                                    UIDRef& created);

// Deletes a table: its element with the cells' elements, the elements lying in its cells, its
// characters with the cells' text, and the table itself.
[[nodiscard]] ErrorCode DeleteTable(const UIDRef& table);

// For a story just copied into `copy` (its text with the original's table characters): gives
// each table a copy of its own (untagged) in the copy's database and hands the copy's table
// characters to it. `copies` receives original table UID -> copy UID.
[[nodiscard]] ErrorCode CopyTablesOfStory(IDataBase* sourceDB, ITextModel* copy,
                                          std::map<UID, UID>& copies);

}  // namespace host
