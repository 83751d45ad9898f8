/*
 * Reads single pixels out of an RGBRaster, lends its pixels as an image record, and writes them to
 * a PNG file through the drawing layer's PNG writer.
 */
#include "host/services/pictures/RGBRaster.h"

#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/drawing/PNGRendering.h"

namespace host {

uint32 RGBRaster::PixelAt(int32 x, int32 y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    // Three bytes a pixel and no row padding: in a raster 2 pixels wide, (1, 1) starts at 1 × 6 +
    // 1 × 3 = 9.
    const std::size_t at =
        static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x) * 3;
    // A pixel vector shorter than the declared size answers 0 rather than reading past its end.
    if (at + 3 > mPixels.size()) {
        return 0;
    }
    return (uint32{mPixels[at]} << 16) | (uint32{mPixels[at + 1]} << 8) | mPixels[at + 2];
}

ImageRecord RGBRaster::GetImageRecord()
{
    ImageRecord record;
    record.mRight = static_cast<int16>(mWidth);
    record.mBottom = static_cast<int16>(mHeight);
    // The record borrows the vector's buffer, and an empty raster gives a null pixel pointer.
    record.mPixels = mPixels.empty() ? nullptr : mPixels.data();
    record.mRowBytes = RowBytes();
    record.mPixelFormat = kRGB24PixelFormat;
    return record;
}

ErrorCode WriteRasterToPNG(const RGBRaster& raster, const std::string& path, std::string& error)
{
    // The pixels must fill exactly width × height × 3 bytes, so a 2 × 2 raster needs 12.
    if (raster.mWidth <= 0 || raster.mHeight <= 0 ||
        raster.mPixels.size() != static_cast<std::size_t>(raster.RowBytes()) * raster.mHeight) {
        error = "no pixels to write";
        return kFailure;
    }
    // One image operation at the origin, one pixel a unit: the PNG holds the pixels as they are.
    DrawingOperation image;
    image.mKind = DrawingKind::kImage;
    image.mRect = PMRect(0, 0, raster.mWidth, raster.mHeight);
    image.mImageWidth = raster.mWidth;
    image.mImageHeight = raster.mHeight;
    image.mPixelFormat = kRGB24PixelFormat;
    image.mPixels = raster.mPixels;
    return WriteDrawingToPNG({image}, raster.mWidth, raster.mHeight, path, error);
}

}  // namespace host
