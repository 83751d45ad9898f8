#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/text/RangeData.h"

// The attribute report of a story (0x233, on kTextStoryBoss): the value of one attribute
// class over a range of the story, as a new attribute boss.
class ITextAttributeReport : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRIBUTEREPORT;

    // The attribute of `attributeClass` over [start, end): a new attribute boss of that class
    // (one reference for the caller, as IPMUnknown) whose real value (0x1B06) is the value of
    // the run at `start` (the story default where the run sets none), also when the range
    // covers runs of different values. `valueCount` gets the number of runs over the range
    // whose values of the class differ from their predecessor's, plus one (1: one value).
    // With `uniformOnly`, a range over more than one value answers null.
    //
    // Null for an empty range, a range not inside the story, and a class without a value at the
    // range's start (neither set on the run there nor a story default: the six classes of
    // TextAttributes.h always have one). `lean` is kept for the call's shape; the range decides.
    virtual IPMUnknown* QueryAttributeAt(int32 start, int32 end, RangeData::Lean lean,
                                         ClassID attributeClass, int32& valueCount,
                                         bool16 uniformOnly) const = 0;
};
