#include "host/services/pictures/CairoPictures.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/LayoutRendering.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace {

// A 2 × 2 image of one opaque colour.
host::DecodedImage SolidImage(uchar red, uchar green, uchar blue)
{
    host::DecodedImage image;
    image.mWidth = 2;
    image.mHeight = 2;
    // Filled by index: gcc 12 at -O3 warns of an overflow in an insert of an initializer list.
    image.mRGBA.assign(4 * 4, 255);
    for (std::size_t pixel = 0; pixel < 4; ++pixel) {
        image.mRGBA[pixel * 4] = red;
        image.mRGBA[pixel * 4 + 1] = green;
        image.mRGBA[pixel * 4 + 2] = blue;
    }
    return image;
}

// An image is painted scaled into its rectangle on a context that can draw; on a context that
// an earlier drawing put into an error it paints nothing and leaves nothing behind (the leak
// check of the sanitizer build looks at the last: a pattern asked of a context in error is a
// new one that nobody frees).
TEST(CairoPicturesTest, PaintScaledPaintsOnAGoodContextAndLeavesNothingOnOneInError)
{
    struct Case {
        const char* mName;
        std::function<void(cairo_t*)> mEarlierDrawing;
        cairo_status_t mStatus;
        uint32 mCentre;  // 0xRRGGBB
    };
    const Case cases[] = {
        {"good context", [](cairo_t*) {}, CAIRO_STATUS_SUCCESS, 0x3366CC},
        {"restore without save", [](cairo_t* context) { cairo_restore(context); },
         CAIRO_STATUS_INVALID_RESTORE, 0xFFFFFF},
        {"text holding U+FFFE",
         [](cairo_t* context) {
             cairo_text_extents_t extents;
             cairo_text_extents(context, "x\xEF\xBF\xBEy", &extents);
         },
         CAIRO_STATUS_INVALID_STRING, 0xFFFFFF},
    };
    host::CairoSurfacePtr image = host::NewSurfaceOf(SolidImage(0x33, 0x66, 0xCC));
    ASSERT_TRUE(image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        host::CairoSurfacePtr canvas;
        host::CairoContextPtr context;
        ASSERT_TRUE(host::NewCanvas(20, 20, RGBColor{1.0, 1.0, 1.0}, canvas, context));
        c.mEarlierDrawing(context.get());
        host::PaintScaled(context.get(), image.get(), PMRect(5, 5, 15, 15));
        EXPECT_EQ(cairo_status(context.get()), c.mStatus);
        context.reset();
        const host::RGBRaster pixels = host::ReadRGB(canvas.get());
        EXPECT_EQ(pixels.PixelAt(10, 10), c.mCentre) << std::hex << pixels.PixelAt(10, 10);
        EXPECT_EQ(pixels.PixelAt(2, 2), 0xFFFFFFu) << std::hex << pixels.PixelAt(2, 2);
    }
    // The font caches the text made are let go once no cairo object is alive.
    image.reset();
    host::ResetDrawingCaches();
}

}  // namespace
