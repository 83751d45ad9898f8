#pragma once

#include "host/core/notification/IObserver.h"
#include "host/core/objectmodel/CPMUnknown.h"

// Base of observers: it keeps the attach IID and the enabled flag and does nothing on any
// notification. Subclasses attach in AutoAttach and detach in AutoDetach, after calling the
// base versions (which do nothing).
class CObserver : public CPMUnknown<IObserver> {
public:
    explicit CObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER)
        : CPMUnknown<IObserver>(boss), mAttachIID(attachIID)
    {}

    void AutoAttach() override {}
    void AutoDetach() override {}
    void Update(ClassID, ISubject*, PMIID, ChangedBy) override {}
    void LazyUpdate(ISubject*, PMIID, const LazyNotificationData*) override {}
    void SetAttachIID(PMIID attachIID) override { mAttachIID = attachIID; }
    PMIID GetAttachIID() const override { return mAttachIID; }
    void SetEnabled(bool16 enabled) override { mEnabled = enabled; }
    bool16 IsEnabled() const override { return mEnabled; }

private:
    PMIID mAttachIID;
    bool16 mEnabled = kTrue;
};
