/*
 * Turns decoded images into cairo ARGB32 image surfaces, makes a canvas filled with a colour along
 * with a context that draws on it, paints a surface scaled into a rectangle, and reads a canvas
 * back as packed bytes. Cairo keeps each pixel as one native-endian 32-bit word with premultiplied
 * colour. NewSurfaceOf converts straight RGBA into that form, and ReadRGB and ReadRGBA unpack it
 * through the shared ForEachPixel walk. Callers make a canvas, paint images onto it, then read it
 * back.
 */
#include "host/services/pictures/CairoPictures.h"

#include "host/services/pictures/DecodedImage.h"

namespace host {

CairoSurfacePtr NewSurfaceOf(const DecodedImage& image)
{
    CairoSurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.mWidth, image.mHeight));
    // The size check comes after creation, so a mismatched image also yields null; the unique_ptr
    // destroys the surface on that return.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        image.mRGBA.size() != static_cast<std::size_t>(image.mWidth) * image.mHeight * 4) {
        return nullptr;
    }
    // Cairo requires a flush before its data is written directly and mark_dirty afterwards;
    // without them, cached state could hide the new pixels.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const uchar* source = image.mRGBA.data();
    for (int32 y = 0; y < image.mHeight; ++y) {
        // Rows are addressed by cairo's stride, which may exceed width × 4, while the source is
        // packed and advances 4 bytes a pixel.
        auto* row = reinterpret_cast<uint32*>(data + static_cast<std::size_t>(y) * stride);
        for (int32 x = 0; x < image.mWidth; ++x, source += 4) {
            const uint32 alpha = source[3];
            const auto premultiplied = [alpha](uint32 component) {
                // The formula rounds to nearest: component 200 at alpha 128 gives (25600 + 127) /
                // 255 = 100, and alpha 255 leaves every component unchanged.
                return (component * alpha + 127) / 255;
            };
            row[x] = (alpha << 24) | (premultiplied(source[0]) << 16) |
                     (premultiplied(source[1]) << 8) | premultiplied(source[2]);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

bool NewCanvas(int32 width, int32 height, const RGBColor& background, CairoSurfacePtr& surface,
               CairoContextPtr& context)
{
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    context.reset(cairo_create(surface.get()));
    // Cairo makes a context in error from a failed surface, so this one check covers both; the
    // outputs are set even on failure.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    cairo_set_source_rgb(context.get(), background.mRed, background.mGreen, background.mBlue);
    cairo_paint(context.get());
    return true;
}

void PaintScaled(cairo_t* context, cairo_surface_t* image, const PMRect& target)
{
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    // A zero side would make the scale below divide by zero.
    if (width <= 0 || height <= 0 || target.Width() <= 0 || target.Height() <= 0) {
        return;
    }
    cairo_save(context);
    cairo_rectangle(context, target.Left(), target.Top(), target.Width(), target.Height());
    // The clip keeps the padded edges from spreading past the target.
    cairo_clip(context);
    cairo_translate(context, target.Left(), target.Top());
    // Sides scale independently: 200 × 100 into 50 × 50 gives 0.25 and 0.5.
    cairo_scale(context, target.Width() / width, target.Height() / height);
    const CairoPatternPtr pattern(cairo_pattern_create_for_surface(image));
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
    // Edges take the image's own border pixels, not transparency.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_set_source(context, pattern.get());
    cairo_paint(context);
    cairo_restore(context);
}

namespace {

template <class Emit>
void ForEachPixel(cairo_surface_t* canvas, Emit emit)
{
    cairo_surface_flush(canvas);
    const int width = cairo_image_surface_get_width(canvas);
    const int height = cairo_image_surface_get_height(canvas);
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    // Without data (a surface in error), nothing is emitted.
    for (int y = 0; data && y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            emit(row[x]);
        }
    }
}

}  // namespace

RGBRaster ReadRGB(cairo_surface_t* canvas)
{
    RGBRaster raster;
    raster.mWidth = cairo_image_surface_get_width(canvas);
    raster.mHeight = cairo_image_surface_get_height(canvas);
    raster.mPixels.reserve(static_cast<std::size_t>(raster.RowBytes()) * raster.mHeight);
    ForEachPixel(canvas, [&](uint32 pixel) {
        // Red, green and blue come from bits 23–16, 15–8 and 7–0, still premultiplied; on an
        // opaque canvas they equal straight values.
        raster.mPixels.push_back(static_cast<uchar>(pixel >> 16));
        raster.mPixels.push_back(static_cast<uchar>(pixel >> 8));
        raster.mPixels.push_back(static_cast<uchar>(pixel));
    });
    return raster;
}

std::vector<uchar> ReadRGBA(cairo_surface_t* canvas)
{
    std::vector<uchar> pixels;
    ForEachPixel(canvas, [&](uint32 pixel) {
        pixels.push_back(static_cast<uchar>(pixel >> 16));
        pixels.push_back(static_cast<uchar>(pixel >> 8));
        pixels.push_back(static_cast<uchar>(pixel));
        pixels.push_back(static_cast<uchar>(pixel >> 24));
    });
    return pixels;
}

}  // namespace host
