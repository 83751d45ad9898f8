#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/selection/SelectionState.h"

class IDocument;

// The layout view of one open document (kLayoutViewBoss, a widget: it also carries
// IControlView). The stand-in keeps one per open document (ILayoutViewList) and no window: the
// view holds the document's selection, its active spread and the scrolls asked of it. It is
// the paste target of the clipboard and the object the selection test utilities test. Its
// observer (IObserver) follows undo and redo in the document, which may change what the
// stored selection names.
class ILayoutView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTVIEW;

    // The document shown, without a reference for the caller; null once it is closed.
    virtual IDocument* GetDocument() const = 0;

    // The spread the user works on: the one last made active (by a mouse gesture on it, or by
    // selecting page items: the first item's spread), else the first; the clipboard pastes
    // onto it. kInvalidUID for a closed document.
    virtual UID GetActiveSpreadUID() const = 0;
    // Makes a spread of the document active; anything else is ignored.
    virtual void SetActiveSpreadUID(UID spread) = 0;

    // Scrolls are recorded: how many were asked, and the spread shown by the last one.
    virtual void ScrollTo(UID spread) = 0;
    virtual int32 GetScrollCount() const = 0;
    virtual UID GetScrolledSpreadUID() const = 0;

    // Host only (the selection manager): the document's selection, as stored (see
    // host::Validated for what it means now).
    virtual const host::SelectionState& GetSelection() const = 0;
    virtual void SetSelection(const host::SelectionState& selection) = 0;

    // Host only: called once by the view list when it makes the view.
    virtual void Init(IDocument* document) = 0;
};
