#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/strings/WideString.h"

class IDFile;
class IPMUnknown;
class UIDList;

namespace InDesign {
class TextRange;
}

// Stateless helpers over stories, placed files and page items that the document binding and
// the layout tools share. Each answers harmlessly when something is missing (an empty text, a
// nil reference) and changes the document only through host commands.

// The characters of the range, from its start up to its end, one code point each (a character
// outside the Basic Multilingual Plane is one character). Empty for an invalid range, a range
// of a story that is gone, or a story reference without database or UID.
WideString GetTextRangeText(const InDesign::TextRange& range);

// Places `file` into the graphic frame: the place-file command (0x7310) loads it, linked, into
// the frame's document, then the place-in-frame command (0x7313) puts the loaded item into the
// frame. A file without a name places nothing and answers 0; a failing load answers 1;
// otherwise the place-in-frame command's code. A file the URI utility refuses still runs the
// place-file command, with unset data, which then fails.
[[nodiscard]] ErrorCode PlaceFileInFrame(const UIDRef& frame, const IDFile& file);

// The spread that holds the page item, in the item's database; a reference with a nil database
// and UID 0 when the item has no database or no hierarchy.
UIDRef GetSpreadRefOfItem(const UIDRef& item);
UIDRef GetSpreadRefOfItem(const IPMUnknown* item);

// Runs the host's list command (0x405, the group command) on a copy of `items` and answers
// the first item of its resulting item list (the group); a reference with a nil database when
// the command or its data cannot be had, the command fails (its list still holds the given
// items, none of which is a result) or it leaves no item.
UIDRef ProcessListCommand(const UIDList& items);
