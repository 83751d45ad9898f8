#pragma once

#include "host/core/Types.h"
#include "host/core/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/services/pictures/RGBRaster.h"

#include <string>

namespace host {

// How a piece of layout is drawn into a raster (see SnapshotUtilsEx.h for what is drawn).
struct LayoutRaster {
    // The pasteboard area the raster shows, and the raster's size in pixels.
    PMRect mArea;
    int32 mWidth = 0;
    int32 mHeight = 0;
    // Text whose size in pixels lies below this is drawn as grey bars.
    PMReal mGreekBelow = 0.0;
};

// Draws the spread or page item (with what it holds) into a new raster of `raster`'s size;
// kFailure with `error` when the item is gone or cairo cannot make the raster.
[[nodiscard]] ErrorCode RenderLayout(const UIDRef& item, const LayoutRaster& raster,
                                     RGBRaster& pixels, std::string& error);

} // namespace host
