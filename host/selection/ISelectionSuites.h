#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/text/RangeData.h"
#include "host/selection/SelectionTypes.h"

// The host's suites on the abstract selection boss. Items and stories belong to open
// documents: the selection that changes is that of the document holding them, which need not
// be the front one. What they are given that is not a page item (or story) of an open document
// is left out.

// Selecting page items.
class ILayoutSelectionSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTSELECTIONSUITE;

    virtual void SelectPageItems(const UIDList& items, Selection::Action action,
                                 Selection::ScrollChoice scroll) = 0;
    // The same, scrolling to the items when `scrollIntoView`.
    virtual void SelectPageItems(const UIDList& items, bool16 scrollIntoView,
                                 Selection::Action action) = 0;
    virtual void DeselectPageItems(const UIDList& items) = 0;
    // Nothing selected in the front document.
    virtual void DeselectAllPageItems() = 0;
    // Every page item of the front document on an unlocked layer.
    virtual void SelectAllPageItems() = 0;
};

// Selecting text.
class ITextSelectionSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTSELECTIONSUITE;

    // Selects [range.Start(), range.End()) of the story (a caret when they are equal), which
    // replaces whatever its document had selected, whatever `action`; `primary` is kept for
    // the callers' sake (null: none). False, changing nothing, for a story of no open
    // document or a range outside [0, length - 1].
    virtual bool16 SetTextSelection(const UIDRef& story, const RangeData& range,
                                    Selection::Action action, const RangeData* primary) = 0;
};

// Arranging: the selected items go behind every other item of their layer (or group),
// keeping their order among themselves; one undoable step. 1 for nothing selected or items
// on a locked layer.
class ISendToBackSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISENDTOBACKSUITE;

    [[nodiscard]] virtual ErrorCode SendToBack() = 0;
};

// The view's active spread.
class IActiveSpreadSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIVESPREADSUITE;

    // Makes the spread (any interface of a spread of an open document) the active spread of
    // its document's view; `scroll` other than kDontScroll also scrolls to it. Null, or
    // anything that is not such a spread, changes nothing.
    virtual void SetActiveSpread(IPMUnknown* spread, Selection::ScrollChoice scroll) = 0;
    // Scrolls the front document's view to its active spread.
    virtual void ScrollToActiveSpread() = 0;
};

// Whether text can be selected now: true when the front document has a layout view (every
// open document has one here).
class ITextEditSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTEDITSUITE;

    virtual bool16 CanEditText() const = 0;
};
