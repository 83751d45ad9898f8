#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/selection/SelectionState.h"

class IActiveContext;
class IDocument;

// The active context's selection manager (kAbstractSelectionBoss, "the abstract selection
// boss"): it carries the suites of the current selection (the host's layout, text, send-to-back,
// active-spread and scrap suites, the integrator target, and the plug-in's abstract suites) and
// a subject. Each open document keeps its own selection (in its layout view); the manager
// answers for the front document's.
//
// Notification: every change of a selection asks for one delivery, deferred to the end of the
// outermost host call (or Idle) and coalesced: the manager's subject then broadcasts
// kSelectionChangedMessage on protocol IID_ISELECTIONMANAGER, changed-by IID_ISELECTIONMANAGER,
// once, and only when the front document's selection (or the front document) differs from
// what the last delivery saw. Selecting, deselecting, pasting, and deleting selected items
// (which leave the selection) all count.
class ISelectionManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISELECTIONMANAGER;

    // The front document's selection as it stands (host::Validated); nothing without one.
    virtual host::SelectionState GetSelection() const = 0;
    // The document the selection is in: the front document, or null. No reference added.
    virtual IDocument* GetSelectionDocument() const = 0;

    virtual void DeselectAll() = 0;
    // Selects every page item of the front document (the top-level items of every spread, in
    // spread and layer order), except those on locked layers unless `includeLocked`. Asked of
    // another context than the session's, it does nothing.
    virtual void SelectAll(IActiveContext* context, bool16 includeLocked) = 0;

    // Host only: sets the selection of an open document (kept in its layout view) and asks for
    // a delivery; a selection of page items makes its first item's spread the view's active
    // spread. False for a document that is not open.
    virtual bool SetDocumentSelection(const IDocument* document,
                                      const host::SelectionState& selection) = 0;
    // Host only: asks for a delivery (a change the manager did not make, such as a deletion).
    virtual void SelectionMayHaveChanged() = 0;
    // Host only: the deferred delivery itself.
    virtual void DeliverSelectionChange() = 0;
};

namespace host {

// The session's active context's selection manager, without a reference; null without one.
ISelectionManager* GetActiveSelectionManager();
// The stored selection of an open document (host::Validated); nothing for anything else.
SelectionState GetDocumentSelection(const IDocument* document);
// Sets an open document's selection through the active selection manager.
bool SetDocumentSelection(const IDocument* document, const SelectionState& selection);

}  // namespace host
