/*
 * Renders recorded drawing operations onto a cairo image surface, encodes the surface as PNG into
 * memory and writes the file in one piece. render checks the size, paints a white canvas, replays
 * each operation through renderOne, then checks cairo's status before encoding. Cairo objects are
 * owned by unique_ptr with deleters, so every early return frees them. WriteDrawingToPNG wraps
 * render and drops cairo's and fontconfig's static caches after each rendering, whether it
 * succeeded or not.
 */
#include "host/ui/drawing/PNGRendering.h"

#include "host/core/files/WholeFile.h"
#include "host/core/files/WriteOutcomes.h"
#include "host/ui/drawing/ImageRecord.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace host {

// A canvas larger than this is refused rather than allocated.
static constexpr int32 kMaxCanvasSide = 16384;

// These deleters let unique_ptr free each cairo object on every return path, early failures
// included.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

static void setColor(cairo_t* cr, const RGBColor& color)
{
    cairo_set_source_rgb(cr, color.mRed, color.mGreen, color.mBlue);
}

static void drawText(cairo_t* cr, const DrawingOperation& operation)
{
    // The save and restore keep the font face, font options and colour chosen here from carrying
    // over into later operations.
    cairo_save(cr);
    cairo_select_font_face(cr, operation.mFont.mName.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, operation.mFont.mSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, operation.mAntiAliased ? CAIRO_ANTIALIAS_GRAY
                                                                     : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    // cairo_set_font_options copies the options into the context, so the object is destroyed at
    // once.
    cairo_font_options_destroy(options);
    setColor(cr, operation.mColor);
    // cairo_show_text puts the first glyph's baseline origin at the current point, which is the
    // recorded baseline start.
    cairo_move_to(cr, operation.mFrom.X(), operation.mFrom.Y());
    cairo_show_text(cr, operation.mText.c_str());
    cairo_restore(cr);
}

static void drawImage(cairo_t* cr, const DrawingOperation& operation)
{
    const int32 width = operation.mImageWidth;
    const int32 height = operation.mImageHeight;
    // Operations with another format, an empty size or a pixel count that does not match are
    // skipped; for example, a 10 x 10 image needs exactly 300 bytes. This also covers images whose
    // pixels the recorder did not copy.
    if (operation.mPixelFormat != kRGB24PixelFormat || width <= 0 || height <= 0 ||
        operation.mPixels.size() != static_cast<std::size_t>(width) * height * 3) {
        return;
    }
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    // cairo needs a flush before its pixel data is written directly, and mark_dirty afterwards, so
    // that it sees the change.
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    // An RGB24 surface holds 32 bits a pixel, and its rows may be padded, so rows are addressed by
    // the surface's stride rather than by width × 4.
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int32 y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32*>(data + static_cast<std::size_t>(y) * stride);
        const uchar* source = operation.mPixels.data() + static_cast<std::size_t>(y) * width * 3;
        for (int32 x = 0; x < width; ++x, source += 3) {
            // The packed red, green and blue bytes become one 32-bit value with the top byte
            // unused; the bytes (255, 128, 0) give 0x00FF8000.
            row[x] = (uint32{source[0]} << 16) | (uint32{source[1]} << 8) | source[2];
        }
    }
    cairo_surface_mark_dirty(image.get());
    cairo_save(cr);
    // Translating and then scaling puts image pixel (x, y) at (Left + x × ScaleX, Top + y ×
    // ScaleY); a 10 x 10 image at (25, 0) with scale 5 x 5 covers 25 to 75 across and 0 to 50
    // down.
    cairo_translate(cr, operation.mRect.Left(), operation.mRect.Top());
    cairo_scale(cr, operation.mScaleX, operation.mScaleY);
    // The pattern is made and owned here: a context that an earlier drawing put into an error
    // hands out a new pattern from cairo_get_source that nobody would free.
    const PatternPtr pattern(cairo_pattern_create_for_surface(image.get()));
    // Each pixel a sharp square: renderings are compared pixel by pixel.
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern.get());
    // A surface pattern does not repeat by default, so the paint covers only the image's area.
    cairo_paint(cr);
    cairo_restore(cr);
}

static void renderOne(cairo_t* cr, const DrawingOperation& operation)
{
    // Each case sets its own colour and line width, so no operation depends on state left by the
    // one before, and fill and stroke consume the path they build.
    switch (operation.mKind) {
    case DrawingKind::kFill:
        setColor(cr, operation.mColor);
        cairo_rectangle(cr, operation.mRect.Left(), operation.mRect.Top(), operation.mRect.Width(),
                        operation.mRect.Height());
        cairo_fill(cr);
        return;
    case DrawingKind::kFrame:
        setColor(cr, operation.mColor);
        cairo_set_line_width(cr, operation.mLineWidth);
        cairo_rectangle(cr, operation.mRect.Left(), operation.mRect.Top(), operation.mRect.Width(),
                        operation.mRect.Height());
        cairo_stroke(cr);
        return;
    case DrawingKind::kLine:
        setColor(cr, operation.mColor);
        cairo_set_line_width(cr, operation.mLineWidth);
        cairo_move_to(cr, operation.mFrom.X(), operation.mFrom.Y());
        cairo_line_to(cr, operation.mTo.X(), operation.mTo.Y());
        cairo_stroke(cr);
        return;
    case DrawingKind::kText:
        drawText(cr, operation);
        return;
    case DrawingKind::kImage:
        drawImage(cr, operation);
        return;
    }
}

// cairo hands the PNG over piece by piece; it stays in memory until it is whole.
static cairo_status_t appendPNGBytes(void* closure, const unsigned char* data, unsigned int length)
{
    // The closure is render's byte string, and appending always succeeds.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

static ErrorCode render(const std::vector<DrawingOperation>& operations, int32 width, int32 height,
                        const std::string& path, std::string& error)
{
    // The size is checked before anything is allocated; a 0 x 20 request answers "cannot render a
    // canvas of 0 x 20 pixels".
    if (width <= 0 || height <= 0 || width > kMaxCanvasSide || height > kMaxCanvasSide) {
        error = "cannot render a canvas of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return kFailure;
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    // cairo_create on a surface in error answers a context in error, so checking the context also
    // catches a failed surface.
    ContextPtr cr(cairo_create(surface.get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        error =
            std::string("cannot make a canvas: ") + cairo_status_to_string(cairo_status(cr.get()));
        return kFailure;
    }
    // A new RGB24 surface starts black; painting it white gives the canvas its background, and
    // each operation then sets its own source.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    for (const DrawingOperation& operation : operations) {
        renderOne(cr.get(), operation);
    }
    cairo_surface_flush(surface.get());
    // The context's status reports errors from drawing and the surface's status reports errors
    // from the surface; nothing is encoded unless both succeed.
    cairo_status_t status = cairo_status(cr.get());
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_status(surface.get());
    }
    std::string bytes;
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_write_to_png_stream(surface.get(), &appendPNGBytes, &bytes);
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error =
            "cannot write \"" + path + "\": cannot make the PNG: " + cairo_status_to_string(status);
        // The reason is passed to NoteFileNotWritten before failing, and the file at path is not
        // touched.
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    // The whole image goes to the disk at once, in place of the previous file or not at all.
    return WriteWholeFile(path, bytes, error);
}

ErrorCode WriteDrawingToPNG(const std::vector<DrawingOperation>& operations, int32 width,
                            int32 height, const std::string& path, std::string& error)
{
    // The result is kept so that the cache reset below runs after failures as well as successes.
    const ErrorCode written = render(operations, width, height, path, error);
    // The host is the only user of cairo and fontconfig, and no cairo object outlives a
    // rendering: dropping their caches keeps a rendering from holding memory for good (the
    // next rendering loads the fonts again, which costs a few milliseconds).
    cairo_debug_reset_static_data();
    FcFini();
    return written;
}

}  // namespace host
