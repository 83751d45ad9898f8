#pragma once

#include <cstddef>

// The format of an image file, told from its first bytes (the signature), never from its name.
// Only formats the host decodes count: stb_image reads PNG, JPEG, GIF, BMP and PSD, libtiff
// reads TIFF (classic and BigTIFF); stb_image's looser formats (TGA, PNM, ...), which other
// files could pass for, are left out.
namespace host {

enum class ImageFormat { kPNG, kJPEG, kGIF, kBMP, kPSD, kTIFF, kOther };

// The bytes needed to tell every format.
constexpr std::size_t kImageSignatureLength = 8;

ImageFormat ImageFormatOfHeader(const unsigned char* bytes, std::size_t count);
// Whether stb_image reads the format (libtiff reads kTIFF; nothing reads kOther).
bool IsStbImageFormat(ImageFormat format);
// "PNG", "JPEG", "GIF", "BMP", "PSD", "TIFF" or "unknown".
const char* ImageFormatName(ImageFormat format);

}  // namespace host
