/*
 * Scales a decoded image onto an opaque canvas of the requested size. The size is checked against
 * the decoding limits and the image is wrapped as a cairo surface. It is then painted scaled over
 * the background, and the canvas is read back as RGBA.
 */
#include "host/services/pictures/ImageRendering.h"

#include "host/services/pictures/CairoPictures.h"
#include "host/services/pictures/DecodedImage.h"

namespace host {

ErrorCode RenderImage(const DecodedImage& image, int32 width, int32 height,
                      const RGBColor& background, std::vector<uchar>& rgba, std::string& error)
{
    rgba.clear();
    if (width <= 0 || height <= 0 ||
        !IsDecodableImageSize(static_cast<uint64>(width), static_cast<uint64>(height))) {
        error = "cannot render an image of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return kFailure;
    }
    CairoSurfacePtr source = NewSurfaceOf(image);
    CairoSurfacePtr canvas;
    CairoContextPtr context;
    if (image.mWidth <= 0 || image.mHeight <= 0 || !source ||
        !NewCanvas(width, height, background, canvas, context)) {
        error = "no image to render";
        return kFailure;
    }
    PaintScaled(context.get(), source.get(), PMRect(0, 0, width, height));
    // The context is released before the canvas pixels are read from it.
    context.reset();
    rgba = ReadRGBA(canvas.get());
    return kSuccess;
}

}  // namespace host
