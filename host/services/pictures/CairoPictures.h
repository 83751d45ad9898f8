#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/ui/drawing/RGBColor.h"

#include <cairo.h>

#include <memory>

// What the picture services draw with: cairo image surfaces made from decoded images, painted
// scaled into rectangles, and read back as packed RGB or RGBA bytes.
namespace host {

struct DecodedImage;

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct CairoPatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;

// A new surface of the image's pixels (premultiplied, as cairo keeps them); null when cairo
// cannot make it.
CairoSurfacePtr NewSurfaceOf(const DecodedImage& image);
// An opaque canvas of that size filled with `background`, and a context drawing on it; false
// when cairo cannot make them.
bool NewCanvas(int32 width, int32 height, const RGBColor& background, CairoSurfacePtr& surface,
               CairoContextPtr& context);
// Paints the image surface scaled to fill `target` (in the context's user coordinates), with
// cairo's good filter (areas averaged when shrinking). The image's pattern is made here and
// owned here: a context in error hands out a new pattern from cairo_get_source that nobody
// would free, so the source is never asked back from the context.
void PaintScaled(cairo_t* context, cairo_surface_t* image, const PMRect& target);
// The canvas's pixels: packed RGB rows, or RGBA rows (alpha last, premultiplied).
RGBRaster ReadRGB(cairo_surface_t* canvas);
std::vector<uchar> ReadRGBA(cairo_surface_t* canvas);

}  // namespace host
