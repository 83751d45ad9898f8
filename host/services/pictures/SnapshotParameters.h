#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

namespace host {

// What one drawn snapshot was asked for (SnapshotUtilsEx's constructor and Draw) and what it
// made, as the session's IPictureServiceLog records it.
struct SnapshotParameters {
    UID mItem;
    PMReal mXScale = 0.0;
    PMReal mYScale = 0.0;
    PMReal mDesiredResolution = 0.0;
    PMReal mMinResolution = 0.0;
    PMReal mBleed = 0.0;
    int32 mColorSpaceFamily = 0;
    bool16 mFirstFlag = kFalse;
    bool16 mSecondFlag = kFalse;

    int32 mDrawFlags = 0;
    bool16 mFullResolutionGraphics = kFalse;
    PMReal mGreekBelow = 0.0;
    bool16 mAntiAliased = kFalse;
    int32 mTransparencyQuality = 0;
    bool mHadIdleTimer = false;
    int32 mOptionCount = 0;
    int32 mLastArgument = 0;

    // The raster made, in pixels (0 × 0 when Draw failed).
    int32 mWidth = 0;
    int32 mHeight = 0;
};

}  // namespace host
