/*
 * Finds a placed file's size in points by reading only its header. The file is opened as a regular
 * file and its first kImageSignatureLength bytes are read to identify the format. stb_image
 * formats are then measured through the same handle, with pixels taken as points. For TIFF the
 * handle is closed, and libtiff reopens the path and scales by the stored resolution. Any failure
 * returns a default ImageFileSize, so callers get the fixed square and mFromFile false rather than
 * an error.
 */
#include "host/document/graphics/ImageFileSize.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/document/graphics/ImageFormat.h"

#include <stb_image.h>
// libtiff's old integer type names (int32, ...) would clash with the host's own.
#define TIFF_DISABLE_DEPRECATED
#include <tiffio.h>

#include <array>
#include <cstdio>
#include <memory>

namespace host {

namespace {

// Points per inch, and also the fallback resolution, so an image without one measures one point
// per pixel.
constexpr PMReal kPointsPerInch = 72.0;
constexpr PMReal kCentimetresPerInch = 2.54;

// Lets FilePtr close the file on every return path.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Leaves `size` untouched when it fails; width and height are stored as pixel counts, which are
// also points here.
bool ReadWithStbImage(std::FILE* file, ImageFileSize& size)
{
    int width = 0;
    int height = 0;
    int components = 0;
    // The signature read moved the position, so the stream is rewound before stb_image reads the
    // header again.
    if (std::fseek(file, 0, SEEK_SET) != 0 ||
        !stbi_info_from_file(file, &width, &height, &components) || width <= 0 || height <= 0) {
        return false;
    }
    size.mWidth = width;
    size.mHeight = height;
    return true;
}

// Installed as both error and warning handler so that libtiff messages about a damaged file go
// nowhere.
int IgnoreTIFFMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Pixels per inch from a TIFF resolution and unit; 72 when the file gives none it can mean.
PMReal PixelsPerInch(float resolution, uint16_t unit)
{
    // Written as a negated comparison so NaN, zero and negative values all fall back to 72.
    if (!(resolution > 0.0f)) {
        return kPointsPerInch;
    }
    if (unit == RESUNIT_INCH) {
        return resolution;
    }
    // Per-centimetre values are converted: 118.11 per cm × 2.54 ≈ 300 pixels per inch.
    if (unit == RESUNIT_CENTIMETER) {
        return resolution * kCentimetresPerInch;
    }
    // Any other unit, such as RESUNIT_NONE, gives the 72 fallback.
    return kPointsPerInch;
}

bool ReadWithLibTIFF(const IDFile& file, ImageFileSize& size)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    if (!options) {
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), IgnoreTIFFMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreTIFFMessage, nullptr);
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
        TIFFOpenExt(file.GetPOSIXPath().c_str(), "r", options.get()), TIFFClose);
    uint32_t width = 0;
    uint32_t height = 0;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0) {
        return false;
    }
    float xResolution = 0.0f;
    float yResolution = 0.0f;
    uint16_t unit = RESUNIT_INCH;
    // Stays as inch, or takes libtiff's default, when the tag is absent.
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (!TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &xResolution)) {
        xResolution = 0.0f;
    }
    // A missing vertical resolution reuses the horizontal one, which may itself be 0 and therefore
    // mean 72.
    if (!TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &yResolution)) {
        yResolution = xResolution;
    }
    // Example: 3000 pixels at 300 per inch → 3000 × 72 / 300 = 720 points (10 inches).
    size.mWidth = width * kPointsPerInch / PixelsPerInch(xResolution, unit);
    size.mHeight = height * kPointsPerInch / PixelsPerInch(yResolution, unit);
    return true;
}

}  // namespace

ImageFileSize ReadImageFileSize(const IDFile& file)
{
    ImageFileSize size;
    // A folder or fifo in the file's place has no size (and is never waited on).
    std::string error;
    // An empty IDFile is never opened and falls through to the default size.
    FilePtr opened(file.IsEmpty() ? nullptr
                                  : OpenRegularFileForReading(file.GetPOSIXPath(), error));
    if (!opened) {
        return size;
    }
    std::array<unsigned char, kImageSignatureLength> header{};
    // A short file reads fewer bytes; `count` passes that on, so signatures longer than the data
    // cannot match.
    const std::size_t count = std::fread(header.data(), 1, header.size(), opened.get());
    const ImageFormat format = ImageFormatOfHeader(header.data(), count);
    bool read = false;
    if (IsStbImageFormat(format)) {
        read = ReadWithStbImage(opened.get(), size);
    } else if (format == ImageFormat::kTIFF) {
        // Closed before libtiff opens the same path itself.
        opened.reset();
        read = ReadWithLibTIFF(file, size);
    }
    if (!read) {
        // A fresh default rather than `size`, so a failed read never reports mFromFile.
        return ImageFileSize();
    }
    size.mFromFile = true;
    return size;
}

}  // namespace host
