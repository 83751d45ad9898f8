#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"

#include <string>

class IActiveContext;

// Why the host refused a line, in words, and the checks that name the cause before the host
// is asked.
namespace vlhost {

// A host result as the reason of a refused line: the host's general failure and the scripting
// errors by what they mean, with the cause the failing command gave beside the global error
// code (ErrorUtils::PMGetGlobalErrorCause); another code by its cause, else its number.
std::string DescribeRefusal(ErrorCode result);
// A layout command's refusal of the items: an item on a locked layer names the layer (which
// the host does not change); else as DescribeRefusal.
std::string DescribeItemsRefusal(const UIDList& items, ErrorCode result);
// True when `start` and `end` (start <= end) are indices of the story (0 to its length, the
// end-of-story character not counted); else false with `problem` naming the index and the
// story's length.
bool CheckStoryIndices(const UIDRef& story, int32 start, int32 end, std::string& problem);
// Why the session's data has no field at `path`, when the runner can tell: the path names a
// field without its index, or with another one ("did you mean //SET/KEY/PRICE[3]?", naming up
// to three), or in another case or a letter or two off ("price[3]" for "PRICE[3]"), or the
// record's name (the record's item name, or a CSV file's name column, index 1 or no index),
// which is not a field; or a record set or item id not in the data, in another case or a letter
// or two off ("did you mean //Books/B-99/title?", naming up to three). Empty otherwise.
std::string HintForFieldPath(const std::string& path);
// Why placing the records selected in the record list (its place button or action) would do
// nothing for want of a selection, saying what to select: no record is selected in the list;
// one record is bound to the selection in the document, which takes no data fields; several,
// with no layout frames in the front document, need items to copy. Empty when placing can go
// on (or stops for a reason the action's state shows: no document).
std::string WhyPlacingRecordsStops(IActiveContext* context);

}  // namespace vlhost
