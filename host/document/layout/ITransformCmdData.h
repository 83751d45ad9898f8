#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/layout/TransformRecords.h"

// The data of the transform command (kTransformCmdBoss): the four values of its set
// operation, in the caller's order (see TransformRecords.h for what each means). A new command
// holds the identity in the pasteboard with mode kTransformWholeItems: a transform that
// changes nothing.
class ITransformCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRANSFORMCMDDATA;

    virtual void Set(const TransformSpace& space, const TransformOrigin& origin,
                     const TransformOperation& operation, int32 mode) = 0;

    virtual const TransformSpace& GetSpace() const = 0;
    virtual const TransformOrigin& GetOrigin() const = 0;
    virtual const TransformOperation& GetOperation() const = 0;
    virtual int32 GetMode() const = 0;
};
