#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"

class URI;

// Making, copying and deleting the links of placed items, for the placing commands and the
// page-item hook (inside their Do, so every change is undoable).
namespace host {

// A new link of `item` (which has ILinkedObject) to the file, with its resource; answers the
// link, or UIDRef::gNull when it cannot be made.
UIDRef CreateLink(const UIDRef& item, const URI& file);
// Deletes the item's links and their resources. Answers kFailure when one cannot be deleted.
[[nodiscard]] ErrorCode DeleteLinksOf(const UIDRef& item);
// Gives `copy` (whose link list came with its persistent data) links of its own to the files
// that the original's links name. Answers kFailure when one cannot be made.
[[nodiscard]] ErrorCode CopyLinks(const UIDRef& original, const UIDRef& copy);

}  // namespace host
