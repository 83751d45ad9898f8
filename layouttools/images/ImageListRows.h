#pragma once

#include "host/core/base/Types.h"

class IImageListOptionData;

// The rows' height for the list options: the thumbnail size plus 4 while thumbnails are shown,
// 16 without thumbnails or without options.
PMReal ImageListRowHeight(const IImageListOptionData* options);

// Whether rows of that height show their thumbnail (above 16).
bool ImageListRowShowsThumbnail(PMReal rowHeight);

// The step the panel's height grows by: the thumbnail size plus 4, truncated, while thumbnails
// are shown (20 without thumbnails or options); never below 1, whatever size is stored, so a
// size the option dialog no longer accepts cannot make a step of 0 or less.
int32 ImageListPanelStep(const IImageListOptionData* options);
