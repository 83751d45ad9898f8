#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// On a link resource (kLinkResourceBoss, persistent): the state of the linked file when the
// link was made or last updated (which file it is, its size, when it was last written and last
// changed), kept with the document so that whoever opens it later can tell whether the file
// changed since. A resource of a document saved before states were kept has none.
class ILinkResourceStamp : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILINKRESOURCESTAMP;

    // Whether a state was recorded.
    virtual bool16 IsRecorded() const = 0;
    // Whether the resource's file is still in the recorded state: the same file, size and
    // times. False when no state was recorded or the file is gone.
    virtual bool16 FileUnchanged() const = 0;

    // Host only: records the state of the resource's file now (none when it cannot be read),
    // or takes the state another resource recorded (a copied link).
    virtual void Record() = 0;
    virtual void CopyFrom(const ILinkResourceStamp& other) = 0;
};
