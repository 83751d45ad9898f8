#pragma once

#include "host/core/base/Types.h"
#include "host/ui/drawing/ImageRecord.h"

#include <string>
#include <vector>

namespace host {

// Pixels the picture services make: packed rows of red, green and blue bytes from the top, no
// padding (kRGB24PixelFormat, width × 3 bytes a row), as image records hold them.
struct RGBRaster {
    int32 mWidth = 0;
    int32 mHeight = 0;
    std::vector<uchar> mPixels;

    int32 RowBytes() const { return mWidth * 3; }
    // The pixel at (x, y) as 0xRRGGBB; 0 outside the raster.
    uint32 PixelAt(int32 x, int32 y) const;
    // An image record over the pixels (borrowed: valid while the raster is unchanged).
    ImageRecord GetImageRecord();
};

// Writes the raster as a PNG file at `path` (a POSIX path), replacing any file there; kFailure
// with `error` for an empty raster or a file that cannot be written.
[[nodiscard]] ErrorCode WriteRasterToPNG(const RGBRaster& raster, const std::string& path,
                                         std::string& error);

}  // namespace host
