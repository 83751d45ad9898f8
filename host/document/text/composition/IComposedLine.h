#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// A composed line and its runs, as a line iterator answers them (kComposedLineBoss and
// kComposedRunBoss, not persistent): values copied from one composition (Composer.h), so they
// stay as they were when the iterator composed. Lengths are in points; the `options` arguments
// are kept for the call's shape.

// A line (on kComposedLineBoss).
class IComposedLine : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMPOSEDLINE;

    // The first story index of the line and its number of indices (markers counted).
    virtual int32 GetTextStart(int32 options = 0) const = 0;
    virtual int32 GetTextSpan() const = 0;
    // Along the line, from the line's origin.
    virtual PMReal GetXPosition(int32 options = 0) const = 0;
    virtual PMReal GetWidth(int32 options = 0) const = 0;
    virtual PMReal GetHeight() const = 0;
    // From the line's origin (x position 0, at its bottom) to pasteboard coordinates: its
    // translation is where the line starts, at its bottom.
    virtual PMMatrix GetTransform() const = 0;

    // Host only.
    virtual void Set(int32 start, int32 span, PMReal width, PMReal height,
                     const PMMatrix& transform) = 0;
};

// The runs of a line (0x2A9, on kComposedLineBoss): its maximal spans of equal attributes.
class IRunList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRUNLIST;

    virtual int32 CountRuns() const = 0;
    // A new run boss (one reference for the caller, as IComposedRun); null outside the list.
    virtual IPMUnknown* QueryRun(int32 index) const = 0;

    struct RunData {
        int32 mStart;
        int32 mLength;
        PMReal mX;
        std::vector<PMReal> mAdvances;
    };
    // Host only.
    virtual void SetRuns(std::vector<RunData> runs) = 0;
};

// A run (on kComposedRunBoss).
class IComposedRun : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMPOSEDRUN;

    virtual int32 GetTextStart() const = 0;
    virtual int32 GetLength() const = 0;
    // Along the line, from the line's origin.
    virtual PMReal GetXPosition() const = 0;

    // Host only.
    virtual void Set(int32 start, int32 length, PMReal x) = 0;
};

// The advance of each character of a run (0x24E, on kComposedRunBoss): 0 for characters that
// take no room; they add up to the run's width.
class IGlyphAdvances : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGLYPHADVANCES;

    virtual int32 CountAdvances() const = 0;
    // 0 outside the run.
    virtual PMReal GetAdvance(int32 index) const = 0;

    // Host only.
    virtual void SetAdvances(std::vector<PMReal> advances) = 0;
};
