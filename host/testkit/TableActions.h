#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/text/RangeData.h"

#include <string>

namespace host {

class TestHost;

// What tests and the runner do to tables in stories, each through the host's commands and
// selection (ITableModel.h says how a table lies in its story). Rows and columns count from 0.
// Each action answers the error code (1 when it cannot be done).
namespace TableActions {

// Inserts an empty table of `rows` x `columns` cells into the story before the character at
// `index` (-1: at the end of the story, before its end-of-story character). `created`, when
// given, receives the new table.
ErrorCode Insert(TestHost& host, const UIDRef& story, int32 index, int32 rows, int32 columns,
                 UIDRef* created = nullptr);
// The story's tables in the order of their anchors; the `ordinal`-th, else UIDRef::gNull.
UIDRef FindTable(const UIDRef& story, int32 ordinal = 0);
// The text a user types into: the cell's text, inside the cell's element when it has one.
RangeData CellText(const UIDRef& table, int32 row, int32 column);
// Types a UTF-8 text at the end of the cell's text.
ErrorCode TypeInCell(TestHost& host, const UIDRef& table, int32 row, int32 column,
                     const std::string& text);
// Selects `length` characters from `start` of the cell's text (CellText): a caret for length 0.
bool SelectInCell(TestHost& host, const UIDRef& table, int32 row, int32 column, int32 start,
                  int32 length);
// Tags the table with the host's element commands ("Table", cells "Cell").
ErrorCode Tag(TestHost& host, const UIDRef& table);
// One line: the counts, the anchor's index, the element's tag, and the cells' texts row by row
// (rows from 1), with the elements inside them in the form TextActions::DescribeStory writes:
// "table 1x2 at 4 <Table>: row 1: [Cell|Price] / [Cell|]" (an empty cell shows nothing).
std::string Describe(const UIDRef& table);

}  // namespace TableActions
}  // namespace host
