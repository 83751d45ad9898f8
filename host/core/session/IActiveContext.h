#pragma once

#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;
class IDocument;
class ISelectionManager;

// What the user works on now: the front document (one of the open documents, or none), its
// layout view and the selection manager. The boss also has an ISubject; when the front document changes it broadcasts
// kFrontDocumentChangedMessage on protocol IID_IACTIVECONTEXT with changedBy IID_IDOCUMENT,
// synchronously, after the new front document is in place (an observer reading the context
// sees the new one); then the selection manager is asked for a delivery, since the active
// selection is now the new front document's. Setting the document that is already in front
// broadcasts nothing.
class IActiveContext : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIVECONTEXT;

    // The front document, without a reference for the caller; null when there is none.
    virtual IDocument* GetContextDocument() const = 0;
    // The selection manager (the abstract selection boss, made with the context), without a
    // reference for the caller; it answers for the front document's selection.
    virtual ISelectionManager* GetContextSelection() const = 0;
    // The front document's layout view, without a reference for the caller; null when there
    // is no front document.
    virtual IControlView* GetContextView() const = 0;

    // Host only (the document list calls it): makes `document` the front document, null for
    // none.
    virtual void SetContextDocument(IDocument* document) = 0;
};
