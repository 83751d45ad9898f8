#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"

// Values passed between a drag's source, its target and the host.

// A kind of data a drag offers (its flavour), an ID space of its own.
struct PMFlavorSpace {
    static constexpr const char* kName = "PMFlavor";
};
using PMFlavor = TypedID<PMFlavorSpace>;

// Text ('TEXT').
constexpr PMFlavor kPMTextFlavor{0x54455854};

// One item of a drag, by its place in the drag controller (from 0).
using DragItemRef = int32;

// The cursor a drag source asks for while its drag runs: a cursor resource of a plug-in, or a
// cursor ID the host knows none of (the host then shows its default drag cursor). The host
// records it; nothing is shown.
struct DragCursor {
    int32 mCursorID = 0;
    int32 mPlugInID = 0;
    IDFile mFile;
    int32 mHotSpotX = 0;
    int32 mHotSpotY = 0;
};

// What the dragged data offers of one flavour: whether some item promises it, and how many.
struct FlavorResponse {
    bool16 mOffered = kFalse;
    int32 mItemCount = 0;
};

// A drop target's answer to a drag over it: the data's answer for the flavour it takes, then
// four words. The host drops only when the flavour is offered and the drop action is not
// kNoDrop; it records the other words (feedback while dragging, which nothing shows here).
struct DragTargetResponse {
    static constexpr int32 kNoDrop = 0;
    static constexpr int32 kDropMove = 1;
    static constexpr int32 kDropCopy = 2;

    FlavorResponse mFlavor;
    int32 mDropAction = kNoDrop;
    int32 mTrackingFeedback = 0;
    int32 mHighlightTarget = 0;
    int32 mReserved = 0;

    bool WillDrop() const { return mFlavor.mOffered && mDropAction != kNoDrop; }
};

// What a drop asks the target to do (ProcessDragDropCommand): the data was dropped on it.
constexpr int32 kDropCommand = 1;
