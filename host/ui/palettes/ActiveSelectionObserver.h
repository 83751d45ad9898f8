#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/notification/CObserver.h"

class ISelectionManager;
class ISubject;

// What the first two selection handlers are told: the selection manager that broadcast and
// its message.
class ISelectionMessage {
public:
    ISelectionMessage(ISelectionManager* manager, ClassID message)
        : mManager(manager), mMessage(message)
    {}
    // Borrowed; the active context's selection manager.
    ISelectionManager* GetSelectionManager() const { return mManager; }
    ClassID GetMessage() const { return mMessage; }

private:
    ISelectionManager* mManager;
    ClassID mMessage;
};

// Base of observers that follow the active selection (a panel's observer that shows what is
// selected). AutoAttach attaches it, with its attach IID, to the session's active context
// (protocol IID_IACTIVECONTEXT 0x122: the front document changed, changed-by IID_IDOCUMENT
// 0xE02, delivered synchronously, also while a closing document is still there) and to the
// active context's selection manager (protocol IID_ISELECTIONMANAGER); AutoDetach detaches both.
//
// The selection manager delivers one kSelectionChangedMessage per net change of the selection
// (or of the front document), after the outermost host call (see ISelectionManager). Update
// answers it by calling, once each and in this order, HandleSelectionChanged,
// HandleSelectionUpdate and HandleActiveSelectionChanged; HandleSelectionAttributeChanged is
// never called (the stand-in has no attribute changes to tell). Update does nothing for other
// messages: a derived observer calls this Update first, then handles its own protocols.
class ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER);
    ~ActiveSelectionObserver() override;

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    // The three selection handlers; empty here.
    virtual void HandleSelectionChanged(const ISelectionMessage* message);
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage* message);
    virtual void HandleSelectionUpdate(ClassID message, ISubject* subject, PMIID protocol,
                                       ChangedBy changedBy);

    // The selection manager's subject (protocol IID_ISELECTIONMANAGER).
    virtual void AttachToSelectionSubject();
    virtual void DetachFromSelectionSubject();
    // The active context's subject (protocol IID_IACTIVECONTEXT) and the selection manager's.
    virtual void AttachToActiveSelection();
    virtual void DetachFromActiveSelection();

    // After the handlers, once per net change; empty here.
    virtual void HandleActiveSelectionChanged();
};
