#include "host/testkit/TestImages.h"

#include <stb_image_write.h>
// libtiff's old integer type names (int32, ...) would clash with the host's own.
#define TIFF_DISABLE_DEPRECATED
#include <tiffio.h>

#include <memory>
#include <vector>

namespace host {

bool WriteTestImage(const std::string& path, TestImageFormat format, int32 width, int32 height)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, 128);
    switch (format) {
    case TestImageFormat::kPNG:
        return stbi_write_png(path.c_str(), width, height, 1, pixels.data(), width) != 0;
    case TestImageFormat::kJPEG:
        return stbi_write_jpg(path.c_str(), width, height, 1, pixels.data(), 90) != 0;
    case TestImageFormat::kBMP:
        return stbi_write_bmp(path.c_str(), width, height, 1, pixels.data()) != 0;
    }
    return false;
}

bool WriteTestTIFF(const std::string& path, int32 width, int32 height, PMReal pixelsPerInch)
{
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "w"), TIFFClose);
    if (!tiff || width <= 0 || height <= 0) {
        return false;
    }
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(height));
    if (pixelsPerInch > 0.0) {
        TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, static_cast<float>(pixelsPerInch));
        TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, static_cast<float>(pixelsPerInch));
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width), 128);
    for (int32 y = 0; y < height; ++y) {
        if (TIFFWriteScanline(tiff.get(), row.data(), static_cast<uint32_t>(y), 0) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace host
