// Fuzz target "image_decode": any bytes given to the host's image decoding (the format told by
// the signature: stb_image for PNG, JPEG, BMP, GIF and PSD, libtiff for TIFF). A decoded image
// has a size within the limits and exactly its pixels; a refused one has a reason and no
// pixels. Decoding the bytes twice gives the same answer. Reads outside the bytes are the
// sanitizers' to find.
#include "fuzz/FuzzSupport.h"

#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/ImageRendering.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exactly the input's bytes, in their own allocation, so a read past them is caught.
    const std::vector<uchar> bytes(data, data + size);
    host::DecodedImage image;
    std::string error;
    const ErrorCode decoded = host::DecodeImage(bytes.data(), bytes.size(), image, error);
    if (decoded != kSuccess) {
        vlfuzz::Check(!error.empty(), "a refused image gives no reason");
        vlfuzz::Check(image.mRGBA.empty() && image.mWidth == 0 && image.mHeight == 0,
                      "a refused image leaves pixels behind");
        return 0;
    }
    vlfuzz::Check(host::IsDecodableImageSize(static_cast<uint64>(image.mWidth),
                                             static_cast<uint64>(image.mHeight)),
                  "an image above the size limits was decoded");
    vlfuzz::Check(image.mRGBA.size() == static_cast<std::size_t>(image.mWidth) * image.mHeight * 4,
                  "a decoded image has the wrong number of pixels");
    host::DecodedImage again;
    vlfuzz::Check(host::DecodeImage(bytes.data(), bytes.size(), again, error) == kSuccess &&
                      again.mRGBA == image.mRGBA,
                  "decoding the same bytes twice differs");
    // A small rendering of what was decoded, as a thumbnail is made.
    std::vector<uchar> rgba;
    vlfuzz::Check(host::RenderImage(image, 16, 12, RGBColor{1.0, 1.0, 1.0}, rgba, error) ==
                          kSuccess &&
                      rgba.size() == 16u * 12 * 4,
                  "a decoded image cannot be rendered");
    return 0;
}
