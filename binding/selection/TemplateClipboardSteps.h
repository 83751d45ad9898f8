#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

class IPMUnknown;

// The steps that bring a template's items into a target document through the clipboard, in
// this order, stopping at the first that answers non-zero: SelectAll (in the opened template),
// CopySelection, PasteClipboard (into the target document's view), MoveSelectionTo (the pasted
// items onto their place). Each works on the active selection of the selection utilities
// (0x16103): its scrap suite and the session's clipboard controller, or the plug-in's
// selection suite; none shows anything to the user.

// Selects every item of the front document (not those on locked layers); nothing without an
// active context or selection.
void SelectAll();

// Copies the selected items to the clipboard: the copy's code; 1, with the clipboard as it
// was, without a scrap suite or clipboard controller or when nothing can be copied.
[[nodiscard]] ErrorCode CopySelection();

// Copies and deletes the selected items (one undo step): as CopySelection, with the suite's
// cut test (items on a locked layer cannot be cut).
[[nodiscard]] ErrorCode CutSelection();

// Pastes the clipboard's items into the document of `target` (a layout view; nil: the front
// document), selected there: the paste's code; 1, changing nothing, as CopySelection, and on
// an empty clipboard.
[[nodiscard]] ErrorCode PasteClipboard(IPMUnknown* target);

// Moves the selected items (through the plug-in's selection suite) so that the point `index`
// of their common bounds lands on `point`, one undo step: the suite's code; 1, moving nothing,
// without an active selection or suite, or when no page item is selected.
[[nodiscard]] ErrorCode MoveSelectionTo(const PMPoint& point, PMRect::PointIndex index);
