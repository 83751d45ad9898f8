#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// A link (kLinkBoss, persistent): the object that shows a file and the resource naming it.
class ILink : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILINK;

    virtual UID GetResource() const = 0;
    virtual UID GetObject() const = 0;

    // Host only.
    virtual void Set(UID object, UID resource) = 0;
};
