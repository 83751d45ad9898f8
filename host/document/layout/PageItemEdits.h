#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/geometry/PMPoint.h"

class IHierarchy;

// Deleting and copying page items with everything that belongs to them, for the layout
// commands (inside their Do, so every change is undoable). Both call the hooks of the other
// areas (IPageItemHook, kPageItemHookService) and fail when a hook sets the global error code.
namespace host {

// Deletes the items (page items of one database), their descendants, and each group left
// without children, after telling the hooks; UIDs go for good. Answers the global error code.
[[nodiscard]] ErrorCode DeletePageItems(const UIDList& items);

// Copies each item with its descendants and every persistent implementation's data (the
// plug-in's included) under `target` (null: the original's own parent), in front, moved by
// `offset` on the pasteboard, then tells the hooks. Answers the copies of the items, in list
// order, or an empty list when it failed (the global error code says why). `target` may lie in
// another database (the clipboard's copies): the copies are made there, under new UIDs, keeping
// their pasteboard place; the hooks then hear of originals and copies of two databases.
UIDList CopyPageItems(const UIDList& items, IHierarchy* target, const PMPoint& offset);

}  // namespace host
