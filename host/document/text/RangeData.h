#pragma once

#include "host/core/base/Types.h"

// A range of story indices [start, end) and the side it leans to (which neighbour a caret
// belongs to when it matters; the stand-in keeps it only as a value).
class RangeData {
public:
    enum Lean : int32 { kLeanForward = 0, kLeanBack = 1 };

    RangeData(int32 start, int32 end, Lean lean = kLeanForward)
        : mStart(start), mEnd(end), mLean(lean)
    {}

    int32 Start() const { return mStart; }
    int32 End() const { return mEnd; }
    int32 Length() const { return mEnd - mStart; }
    Lean GetLean() const { return mLean; }

private:
    int32 mStart;
    int32 mEnd;
    Lean mLean;
};
