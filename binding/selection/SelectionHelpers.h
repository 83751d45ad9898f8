#pragma once

#include "host/core/base/Types.h"

class ISelectionManager;
class UIDList;
class UIDRef;

// Selecting and deselecting page items in the layout, through the session's active context.
// Without a selection manager, or one without the layout selection suite, nothing happens.

// The selection manager of the session's active context, without a reference; nil without one.
ISelectionManager* GetSelectionManager();

// Selects the items (adding them to the selection when `add`, else replacing it, never
// scrolling) or deselects them.
void SelectPageItems(const UIDList& items, bool16 select, bool16 add);

// SelectPageItems of the one item, replacing the selection.
void SelectPageItem(const UIDRef& item, bool16 select);
