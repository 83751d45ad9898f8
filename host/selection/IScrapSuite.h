#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IClipboardController;

// Copy, cut and paste of the selection (on the abstract selection boss), through the
// session's clipboard controller. Only page items are copied: a text selection cannot be
// copied or cut. Each operation answers 1, changing nothing, when its can-test answers false
// or the controller is null.
class IScrapSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRAPSUITE;

    // True when page items are selected in the front document.
    virtual bool16 CanCopy(const IClipboardController* controller) const = 0;
    // Replaces the clipboard's content with copies of the selected items.
    [[nodiscard]] virtual ErrorCode Copy(IClipboardController* controller) = 0;
    // True when page items are selected and none lies on a locked layer.
    virtual bool16 CanCut(const IClipboardController* controller) const = 0;
    // Copies, then deletes the selected items (one undo step, named "Cut"); they leave the
    // selection.
    [[nodiscard]] virtual ErrorCode Cut(IClipboardController* controller) = 0;
    // True when the clipboard holds items (whatever is selected).
    virtual bool16 CanPaste(const IClipboardController* controller) const = 0;
    // Pastes the clipboard's items into the document of `target` (a layout view; null: the
    // front document's), onto its view's active spread, at the place they were copied from
    // relative to the spread (one undo step, named "Paste"); the pasted items become that
    // document's selection. The stand-in has no view centre, so an ordinary paste and a paste
    // in place (`inPlace`) put the items at the same place.
    [[nodiscard]] virtual ErrorCode Paste(IClipboardController* controller, IPMUnknown* target,
                                          bool16 inPlace) = 0;
};
