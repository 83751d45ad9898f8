#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/services/pictures/RGBRaster.h"

#include <cairo.h>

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

// Draws the spread or page item (with what it holds) into `context`, whose user coordinates
// must be pasteboard points (the caller sets the clip and what lies under the drawing); text
// whose size in device pixels (`pixelsPerPoint` each point) lies below `greekBelow` is drawn as
// grey bars. Used for rasters and for the export's PDF pages alike.
void PaintLayout(cairo_t* context, const UIDRef& item, PMReal pixelsPerPoint, PMReal greekBelow);

// Drops cairo's and fontconfig's caches once no cairo object is left, so that drawing does not
// hold font memory for good.
void ResetDrawingCaches();

}  // namespace host
