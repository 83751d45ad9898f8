#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/xml/XMLReference.h"

#include <string>
#include <vector>

class WideString;

// The changes of the structure over stories' text, for the element commands (inside a running
// command, so every change is recorded for undo). Each checks before it changes anything:
// kFailure means nothing changed. None sets the global error code; the callers do.
namespace host {

// A new element tagged `tag` over the text [start, end) of `story`: its markers go in at start
// and end (the text then lies at start + 1 .. end), and it becomes the child of the deepest
// element holding `start` (else of the story's element) at the index matching text order; the
// elements lying wholly inside the range become its children. A story without an element is
// first tagged "Story", appended to the root. Refused: a tag that is no XML name, a range
// outside [0, length - 1] or reversed, a range holding only one marker of an element; `cause`,
// when given, then receives why in words.
[[nodiscard]] ErrorCode CreateTextElement(const WideString& tag, const UIDRef& story, int32 start,
                                          int32 end, XMLReference& created,
                                          std::string* cause = nullptr);

// A copy of `original`, a text element or an element without content: a text element's copy
// has its own copy of the original's text (markers and the copies of the elements inside
// included) right after the original's end marker, and goes right after the original in the
// same parent; an element without content is copied alone, as the child of `parent` at
// `index` (-1 appends). `created` receives every new element, the copy of `original` first.
// Refused: page-item and story elements, the root, a parent that is not there.
[[nodiscard]] ErrorCode DuplicateElement(const XMLReference& original, const XMLReference& parent,
                                         int32 index, std::vector<XMLReference>& created);

// Tags a table (table/ITableModel.h): a new element tagged `tableTag` whose content is the table,
// placed like a text element at the table's anchor (under the deepest element holding it, else the
// story's element, the story first tagged "Story" when it has none), with one child per cell in
// row order, tagged `cellTag`, each over the cell's whole text (elements lying in the cell become
// its children). `created` receives the table's element. Refused: no table, a table already
// tagged or whose story lost it, a tag that is no XML name; a cell whose text holds only one
// marker of an element fails the tagging (the caller's command then undoes it).
[[nodiscard]] ErrorCode TagTable(const UIDRef& table, const WideString& tableTag,
                                 const WideString& cellTag, XMLReference& created);

}  // namespace host
