#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// The host's reference-conversion utility on the utils boss (0x16102): converters hand it the
// references they convert. The stand-in records each call and answers a value a test sets (0
// until set).
class IRefConversionUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IREFCONVERSIONUTILS;

    struct Call {
        UIDRef mReference;
        int32 mFrom;
        int32 mTo;
    };

    virtual int64 ConvertReference(const UIDRef& reference, int32 from, int32 to) = 0;

    // Test face.
    virtual void SetAnswer(int64 answer) = 0;
    virtual const std::vector<Call>& GetCalls() const = 0;
};
