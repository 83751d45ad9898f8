#include "host/testkit/TestImages.h"

#include <stb_image_write.h>
// libtiff's old integer type names (int32, ...) would clash with the host's own.
#define TIFF_DISABLE_DEPRECATED
#include <tiffio.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace host {

namespace {

void AppendLittleEndian16(std::string& bytes, int32 value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

// A GIF of one image with a 256-entry grey palette (entry i is grey i). stb has no GIF writer;
// this one codes every pixel as its own 9-bit code and clears the code table before it would
// grow to 10 bits, which every GIF reader reads.
bool WriteGIF(const std::string& path, int32 width, int32 height, uchar grey)
{
    if (width > 0xFFFF || height > 0xFFFF) {
        return false;
    }
    std::string bytes = "GIF89a";
    AppendLittleEndian16(bytes, width);
    AppendLittleEndian16(bytes, height);
    bytes += std::string("\xF7\x00\x00", 3);  // a 256-entry global palette
    for (int32 i = 0; i < 256; ++i) {
        bytes.append(3, static_cast<char>(i));
    }
    bytes += ',';
    AppendLittleEndian16(bytes, 0);
    AppendLittleEndian16(bytes, 0);
    AppendLittleEndian16(bytes, width);
    AppendLittleEndian16(bytes, height);
    bytes += '\0';
    bytes += '\x08';  // minimum code size 8: clear 256, end 257, codes of 9 bits
    std::vector<uint32> codes{256};
    const int64 pixels = static_cast<int64>(width) * height;
    for (int64 i = 0; i < pixels; ++i) {
        if (i > 0 && i % 250 == 0) {
            codes.push_back(256);
        }
        codes.push_back(grey);
    }
    codes.push_back(257);
    std::string data;
    uint32 buffer = 0;
    int32 bits = 0;
    for (const uint32 code : codes) {
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) {
            data += static_cast<char>(buffer & 0xFF);
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) {
        data += static_cast<char>(buffer & 0xFF);
    }
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        bytes += static_cast<char>(length);
        bytes += data.substr(at, length);
    }
    bytes += '\0';
    bytes += ';';
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

bool WriteTestImage(const std::string& path, TestImageFormat format, int32 width, int32 height,
                    uchar grey)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, grey);
    switch (format) {
    case TestImageFormat::kPNG:
        return stbi_write_png(path.c_str(), width, height, 1, pixels.data(), width) != 0;
    case TestImageFormat::kJPEG:
        return stbi_write_jpg(path.c_str(), width, height, 1, pixels.data(), 90) != 0;
    case TestImageFormat::kBMP:
        return stbi_write_bmp(path.c_str(), width, height, 1, pixels.data()) != 0;
    case TestImageFormat::kGIF:
        return WriteGIF(path, width, height, grey);
    }
    return false;
}

bool EncodeTestImage(TestImageFormat format, int32 width, int32 height, std::string& bytes,
                     uchar grey)
{
    bytes.clear();
    if (width <= 0 || height <= 0 ||
        (format != TestImageFormat::kPNG && format != TestImageFormat::kJPEG)) {
        return false;
    }
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, grey);
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    const int written =
        format == TestImageFormat::kPNG
            ? stbi_write_png_to_func(append, &bytes, width, height, 1, pixels.data(), width)
            : stbi_write_jpg_to_func(append, &bytes, width, height, 1, pixels.data(), 90);
    if (written == 0) {
        bytes.clear();
    }
    return !bytes.empty();
}

bool WriteTestTwoColourJPEG(const std::string& path, int32 width, int32 height, int32 texture)
{
    if (width <= 0 || height <= 0 || texture < 0 || texture > 127) {
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    uint32 noise = 12345;
    for (int32 y = 0; y < height; ++y) {
        for (int32 x = 0; x < width; ++x) {
            unsigned char* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            const bool left = x < width / 2;
            const int32 colour[3] = {left ? 255 : 0, 0, left ? 0 : 255};
            for (int32 c = 0; c < 3; ++c) {
                noise = noise * 1664525u + 1013904223u;
                const int32 step =
                    texture == 0 ? 0
                                 : static_cast<int32>((noise >> 16) % (2 * texture + 1)) - texture;
                pixel[c] = static_cast<unsigned char>(std::clamp(colour[c] + step, 0, 255));
            }
        }
    }
    return stbi_write_jpg(path.c_str(), width, height, 3, pixels.data(), 90) != 0;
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
    // Closing writes the directory without saying whether it could: flushing first does.
    return TIFFFlush(tiff.get()) == 1;
}

}  // namespace host
