#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// Messages on protocol IID_IVLTMPLPLACEOPTIONDATA through the session workspace's subject, sent
// by the place-flags command and the reference-point command (the command is the sender).
constexpr ClassID kVLTmplPlaceFlagsChangedMessage{kVLPrefix + 0xA2};
constexpr ClassID kVLTmplReferencePointChangedMessage{kVLPrefix + 0x13C};

// How templates are placed: the place flags (kTmplPlace..., TmplPlaceOptionFile.h) and the
// reference point (0-8). Every implementation starts from the option file ("TmplPlaceOption.dat",
// else flags 0 and point 4) and rewrites the file with both values whenever a setter changes
// one; a setter given the stored value does nothing. The session workspace has the persistent
// implementation, whose stored values are written with the workspace but, when read, give way to
// the file: the file is the one source of the options, so undoing a change restores nothing.
// The place-option command's boss has a plain one as its input.
class IVLTmplPlaceOptionData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLTMPLPLACEOPTIONDATA;

    virtual void SetPlaceOptionFlags(int32 flags) = 0;
    virtual int32 GetPlaceOptionFlags() const = 0;
    // The same field as SetPlaceOptionFlags / GetPlaceOptionFlags.
    virtual void SetFlags(int32 flags) = 0;
    virtual int32 GetFlags() const = 0;
    virtual void SetReferencePoint(int32 referencePoint) = 0;
    virtual int32 GetReferencePoint() const = 0;
};
