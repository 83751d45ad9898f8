#pragma once

#include "host/core/base/Types.h"
#include "host/document/graphics/ImageFormat.h"

#include <string>
#include <vector>

class IDFile;

// Decoding image files (PNG, JPEG, BMP, GIF and the composite of PSD files with stb_image; TIFF
// with libtiff) to pixels, from a file or from bytes in memory, as the host's image services
// do for the plug-in's thumbnails and previews. Files are untrusted: a damaged, truncated or
// foreign file fails with an explanation and nothing is read outside its bytes (a file is read
// whole into memory first, then decoded from there). Images larger than the limits below are
// refused before any pixel is decoded, so a header that declares a huge size cannot make the
// host allocate what it says.
namespace host {

// The largest side (image records keep their bounds in 16 bits) and the largest decoded size,
// width × height × 4 bytes.
constexpr int32 kMaxImageSide = 32767;
constexpr uint64 kMaxDecodedImageBytes = uint64{256} << 20;
// The largest file read for decoding.
constexpr uint64 kMaxImageFileBytes = uint64{256} << 20;

// A decoded image: straight (not premultiplied) RGBA, 8 bits a component, rows from the top
// without padding. For a GIF the first frame; for a PSD the composite image the file keeps.
struct DecodedImage {
    int32 mWidth = 0;
    int32 mHeight = 0;
    ImageFormat mFormat = ImageFormat::kOther;
    std::vector<uchar> mRGBA;

    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside the image.
    uint32 PixelAt(int32 x, int32 y) const;
};

// Whether an image of that size may be decoded: both sides from 1 to kMaxImageSide and
// width × height × 4 at most kMaxDecodedImageBytes.
bool IsDecodableImageSize(uint64 width, uint64 height);

// Decodes the bytes. kFailure, with `error` saying why and `image` left empty, for an unknown
// format, a damaged or truncated image, or a size above the limits.
[[nodiscard]] ErrorCode DecodeImage(const uchar* bytes, std::size_t count, DecodedImage& image,
                                    std::string& error);
// Reads the file whole and decodes its bytes. A missing or unreadable file, a folder or a file
// above kMaxImageFileBytes fails like a damaged image.
[[nodiscard]] ErrorCode DecodeImageFile(const IDFile& file, DecodedImage& image,
                                        std::string& error);

// Reads the file whole into `bytes`, with the checks of DecodeImageFile; the error names the
// file.
[[nodiscard]] ErrorCode ReadImageFile(const IDFile& file, std::vector<uchar>& bytes,
                                      std::string& error);

// The two decoders DecodeImage dispatches to by the bytes' signature (ImageFormat.h).
[[nodiscard]] ErrorCode DecodeWithStbImage(const uchar* bytes, std::size_t count,
                                           DecodedImage& image, std::string& error);
[[nodiscard]] ErrorCode DecodeWithLibTIFF(const uchar* bytes, std::size_t count,
                                          DecodedImage& image, std::string& error);

}  // namespace host
