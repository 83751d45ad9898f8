#pragma once

#include "host/core/base/Types.h"
#include "host/services/pictures/DecodedImage.h"

#include <cstddef>
#include <string>

// Decoding an image for a box of a given size, as thumbnails need it: a JPEG file is decoded
// with libjpeg-turbo at the smallest of its scales (1/8 to 8/8) that still gives at least the
// pixels the image shows when it is fitted into the box, so a photograph of 4,000 × 3,000
// pixels shown in 64 × 64 costs a decode of 500 × 375. Every other format, and a JPEG whose
// colours libjpeg cannot give as RGB (CMYK, YCCK), is decoded whole as DecodeImage does.
namespace host {

// A decoded image, perhaps at a reduced scale, with the size of the image the bytes hold (the
// size a fitted thumbnail is measured from, so that its size never depends on the scale).
struct FittedImage {
    DecodedImage mImage;
    int32 mFullWidth = 0;
    int32 mFullHeight = 0;
};

// The numerator over 8 of the smallest JPEG scale that keeps at least the pixels an image of
// `fullWidth` × `fullHeight` shows fitted into `boxWidth` × `boxHeight` (scaled by the smaller
// of the side ratios); 8 (the full size) when the image is enlarged or a size is not positive.
int32 JPEGScaleEighthsToFit(int32 fullWidth, int32 fullHeight, int32 boxWidth, int32 boxHeight);

// Decodes a JPEG with libjpeg-turbo at the scale JPEGScaleEighthsToFit chooses for the box
// from the size its header declares. kFailure with `error` for a damaged or truncated JPEG or
// a size above the decoding limits (judged on the full size, before any pixel is decoded); for
// colours that are not grey, RGB or YCbCr also `unsupportedColors`, for the caller to decode
// the image another way.
[[nodiscard]] ErrorCode DecodeJPEGToFit(const uchar* bytes, std::size_t count, int32 boxWidth,
                                        int32 boxHeight, FittedImage& fitted,
                                        bool& unsupportedColors, std::string& error);

// Decodes the bytes for a box of `boxWidth` × `boxHeight`: a JPEG at the scale above, any
// other image whole. Fails as DecodeImage does.
[[nodiscard]] ErrorCode DecodeImageToFit(const uchar* bytes, std::size_t count, int32 boxWidth,
                                         int32 boxHeight, FittedImage& fitted, std::string& error);
// Reads the file whole (as DecodeImageFile does) and decodes it for the box; the error names
// the file.
[[nodiscard]] ErrorCode DecodeImageFileToFit(const IDFile& file, int32 boxWidth, int32 boxHeight,
                                             FittedImage& fitted, std::string& error);

}  // namespace host
