#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/notification/ChangedBy.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ISubject;
class LazyNotificationData;

// An observer of subjects (see ISubject for delivery order, re-entrancy and deferral).
// AutoAttach and AutoDetach are where an observer attaches and detaches itself.
class IObserver : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IOBSERVER;

    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    virtual void Update(ClassID message, ISubject* subject, PMIID protocol,
                        ChangedBy changedBy) = 0;
    virtual void LazyUpdate(ISubject* subject, PMIID protocol,
                            const LazyNotificationData* data) = 0;
    virtual void SetAttachIID(PMIID attachIID) = 0;
    virtual PMIID GetAttachIID() const = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
};
