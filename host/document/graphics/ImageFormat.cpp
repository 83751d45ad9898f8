/*
 * Identifies an image format by comparing the leading bytes with fixed signatures, says whether
 * stb_image or libtiff should read it, and names it for display.
 */
#include "host/document/graphics/ImageFormat.h"

#include <cstring>

namespace host {

ImageFormat ImageFormatOfHeader(const unsigned char* bytes, std::size_t count)
{
    // A match needs non-null bytes and at least `length` of them; a two-byte file beginning "BM"
    // therefore already counts as BMP.
    const auto startsWith = [&](const char* magic, std::size_t length) {
        return bytes && count >= length && std::memcmp(bytes, magic, length) == 0;
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8)) {
        return ImageFormat::kPNG;
    }
    if (startsWith("\xff\xd8\xff", 3)) {
        return ImageFormat::kJPEG;
    }
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6)) {
        return ImageFormat::kGIF;
    }
    if (startsWith("BM", 2)) {
        return ImageFormat::kBMP;
    }
    if (startsWith("8BPS", 4)) {
        return ImageFormat::kPSD;
    }
    // Four 4-byte TIFF signatures are accepted; each literal uses an explicit length because it
    // contains a zero byte.
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4) || startsWith("II+\0", 4) ||
        startsWith("MM\0+", 4)) {
        return ImageFormat::kTIFF;
    }
    return ImageFormat::kOther;
}

bool IsStbImageFormat(ImageFormat format)
{
    // Every enumerator is listed; the final return covers values cast from outside the enum.
    switch (format) {
    case ImageFormat::kPNG:
    case ImageFormat::kJPEG:
    case ImageFormat::kGIF:
    case ImageFormat::kBMP:
    case ImageFormat::kPSD:
        return true;
    case ImageFormat::kTIFF:
    case ImageFormat::kOther:
        return false;
    }
    return false;
}

const char* ImageFormatName(ImageFormat format)
{
    // Has the same shape as the switch above, so an unlisted value also gives "unknown".
    switch (format) {
    case ImageFormat::kPNG:
        return "PNG";
    case ImageFormat::kJPEG:
        return "JPEG";
    case ImageFormat::kGIF:
        return "GIF";
    case ImageFormat::kBMP:
        return "BMP";
    case ImageFormat::kPSD:
        return "PSD";
    case ImageFormat::kTIFF:
        return "TIFF";
    case ImageFormat::kOther:
        return "unknown";
    }
    return "unknown";
}

}  // namespace host
