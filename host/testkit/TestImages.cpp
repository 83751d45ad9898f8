/*
 * Writes small one-grey test images to disk or into memory: PNG, JPEG and BMP through
 * stb_image_write, GIF through a hand-built encoder, a textured two-colour JPEG, and TIFF through
 * libtiff. For TIFF, libtiff runs over an in-memory file made of callbacks on TIFFMemoryFile, and
 * its first error is captured in a string. WriteTestTIFF encodes that way and then writes the
 * bytes out whole. Each public function checks its sizes first and returns false before touching
 * any file when they are not positive.
 */
#include "host/testkit/TestImages.h"

#include <stb_image_write.h>
// libtiff's old integer type names (int32, ...) would clash with the host's own.
#define TIFF_DISABLE_DEPRECATED
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace host {

namespace {

// Appends the low 16 bits of value, low byte first, as GIF header fields require; 300 (0x12C)
// becomes 0x2C then 0x01.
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
    // GIF stores the screen and image sizes in 16 bits, so anything larger cannot be described.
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
    // ',' opens the image descriptor: left and top 0, then the image size.
    bytes += ',';
    AppendLittleEndian16(bytes, 0);
    AppendLittleEndian16(bytes, 0);
    AppendLittleEndian16(bytes, width);
    AppendLittleEndian16(bytes, height);
    // No local palette and no interlacing, so the global grey palette applies.
    bytes += '\0';
    bytes += '\x08';  // minimum code size 8: clear 256, end 257, codes of 9 bits
    // The stream opens with a clear code, so the decoder's table starts in its initial state.
    std::vector<uint32> codes{256};
    // Counted in 64 bits because 65535 by 65535 is about 4.3 billion pixels, beyond int32.
    const int64 pixels = static_cast<int64>(width) * height;
    for (int64 i = 0; i < pixels; ++i) {
        // After a clear, a decoder adds one table entry for each code but the first. Starting at
        // 258, 249 more entries reach 507, still under 512, so every code stays 9 bits wide.
        // Clearing before each 250th pixel keeps that bound.
        if (i > 0 && i % 250 == 0) {
            codes.push_back(256);
        }
        // Each pixel is sent as the literal code of its grey, which is also its palette index.
        codes.push_back(grey);
    }
    codes.push_back(257);
    std::string data;
    uint32 buffer = 0;
    int32 bits = 0;
    for (const uint32 code : codes) {
        // Codes are packed least significant bit first. bits is below 8 here, so the shifted code
        // needs at most 16 bits. The first code, 256, gives buffer 256 and bits 9: one byte 0x00
        // goes out and 1 bit carries over.
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) {
            data += static_cast<char>(buffer & 0xFF);
            buffer >>= 8;
            bits -= 8;
        }
    }
    // Flush the last partial byte; its high bits stay zero.
    if (bits > 0) {
        data += static_cast<char>(buffer & 0xFF);
    }
    // Image data goes in sub-blocks of at most 255 bytes, each led by its length; 600 bytes become
    // blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        bytes += static_cast<char>(length);
        bytes += data.substr(at, length);
    }
    // A zero-length block ends the image data, and ';' is the file trailer.
    bytes += '\0';
    bytes += ';';
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream state reports a failure to open or to write.
    return static_cast<bool>(out);
}

}  // namespace

// Builds one 8-bit grey channel of width by height bytes and hands it to the chosen writer; the
// PNG row stride is width because each pixel is one byte.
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
    // Reached only for a value outside the enum.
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
    // The stb writer calls this once or more with consecutive pieces of the encoded file, which
    // accumulate in bytes in order.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    const int written =
        format == TestImageFormat::kPNG
            ? stbi_write_png_to_func(append, &bytes, width, height, 1, pixels.data(), width)
            : stbi_write_jpg_to_func(append, &bytes, width, height, 1, pixels.data(), 90);
    // A failed encode may already have appended bytes; clearing them keeps false paired with empty
    // bytes.
    if (written == 0) {
        bytes.clear();
    }
    return !bytes.empty();
}

// Fills three bytes per pixel, row by row. The noise generator has a fixed seed and advances once
// per component even when texture is 0, so the same arguments always give the same file.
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
            // With width 5, columns 0 and 1 are red and columns 2 to 4 are blue.
            const bool left = x < width / 2;
            const int32 colour[3] = {left ? 255 : 0, 0, left ? 0 : 255};
            for (int32 c = 0; c < 3; ++c) {
                noise = noise * 1664525u + 1013904223u;
                // The generator's upper bits are reduced to 0..2*texture, then shifted down by
                // texture. For texture 2, the remainder modulo 5 gives a step of -2 to 2, and the
                // clamp below keeps each component in 0..255.
                const int32 step =
                    texture == 0 ? 0
                                 : static_cast<int32>((noise >> 16) % (2 * texture + 1)) - texture;
                pixel[c] = static_cast<unsigned char>(std::clamp(colour[c] + step, 0, 255));
            }
        }
    }
    return stbi_write_jpg(path.c_str(), width, height, 3, pixels.data(), 90) != 0;
}

namespace {

// A TIFF file in memory that libtiff writes as it would a file on disk.
struct TIFFMemoryFile {
    // The encoded bytes, growing as libtiff writes past their end.
    std::string mBytes;
    // Current offset, moved by the read, write and seek callbacks.
    std::size_t mAt = 0;
};

// Copies up to count bytes from the current offset; at or past the end it copies nothing and
// returns 0.
tmsize_t ReadTIFFMemory(thandle_t handle, void* bytes, tmsize_t count)
{
    auto* file = static_cast<TIFFMemoryFile*>(handle);
    const std::size_t available =
        file->mAt < file->mBytes.size() ? file->mBytes.size() - file->mAt : 0;
    const std::size_t taken = std::min(available, static_cast<std::size_t>(count));
    std::copy_n(file->mBytes.data() + file->mAt, taken, static_cast<char*>(bytes));
    file->mAt += taken;
    return static_cast<tmsize_t>(taken);
}

// Writes at the current offset and grows mBytes when the write runs past the end. After a seek
// back, it overwrites in place. A gap left by a seek past the end is zero-filled by resize.
tmsize_t WriteTIFFMemory(thandle_t handle, void* bytes, tmsize_t count)
{
    auto* file = static_cast<TIFFMemoryFile*>(handle);
    const std::size_t size = static_cast<std::size_t>(count);
    if (file->mBytes.size() < file->mAt + size) {
        file->mBytes.resize(file->mAt + size);
    }
    std::copy_n(static_cast<const char*>(bytes), size, file->mBytes.data() + file->mAt);
    file->mAt += size;
    return count;
}

toff_t SeekTIFFMemory(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<TIFFMemoryFile*>(handle);
    // SEEK_SET, or any other whence, counts from 0. The offset may land past the end, where the
    // next write extends the bytes.
    const toff_t base = whence == SEEK_CUR   ? file->mAt
                        : whence == SEEK_END ? file->mBytes.size()
                                             : 0;
    file->mAt = static_cast<std::size_t>(base + offset);
    return file->mAt;
}

// Nothing to release: the file lives on the caller's stack.
int CloseTIFFMemory(thandle_t)
{
    return 0;
}

toff_t SizeOfTIFFMemory(thandle_t handle)
{
    return static_cast<TIFFMemoryFile*>(handle)->mBytes.size();
}

// Returning 0 tells libtiff the file cannot be mapped.
int MapNoTIFFMemory(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNoTIFFMemory(thandle_t, void*, toff_t) {}

// libtiff's messages: the first error is kept, "NAME: MESSAGE", warnings are dropped.
int KeepFirstTIFFError(TIFF*, void* userData, const char* module, const char* format,
                       va_list arguments)
{
    auto* problem = static_cast<std::string*>(userData);
    // Only the first message is kept. vsnprintf cuts its text to 255 characters.
    if (problem->empty()) {
        char text[256] = {};
        std::vsnprintf(text, sizeof text, format, arguments);
        *problem = std::string(module != nullptr ? module : "TIFF") + ": " + text;
    }
    return 1;
}

int IgnoreTIFFWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

}  // namespace

// Encodes a width by height image of grey 128 as one strip. The error handler writes into problem,
// and name labels libtiff's messages.
bool EncodeTestTIFF(int32 width, int32 height, PMReal pixelsPerInch, const std::string& name,
                    std::string& bytes, std::string& problem)
{
    bytes.clear();
    problem.clear();
    if (width <= 0 || height <= 0) {
        problem = "an image of no pixels";
        return false;
    }
    // The open options carry per-call handlers, so messages land in this call's problem string.
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    if (!options) {
        problem = "out of memory";
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstTIFFError, &problem);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreTIFFWarning, nullptr);
    TIFFMemoryFile file;
    {
        // Scoped so that TIFFClose runs, writing its remaining data into file, before the bytes
        // are moved out; every early return inside also closes.
        std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
            TIFFClientOpenExt(name.c_str(), "wm", &file, ReadTIFFMemory, WriteTIFFMemory,
                              SeekTIFFMemory, CloseTIFFMemory, SizeOfTIFFMemory, MapNoTIFFMemory,
                              UnmapNoTIFFMemory, options.get()),
            TIFFClose);
        if (!tiff) {
            return false;
        }
        TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
        TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
        TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // A single strip holds every row.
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
        if (TIFFFlush(tiff.get()) != 1) {
            return false;
        }
    }
    // The bytes are complete only after the close at the end of the scope above.
    bytes = std::move(file.mBytes);
    return true;
}

// The path doubles as the name in libtiff's messages. Any problem text is dropped, and only the
// result is returned.
bool WriteTestTIFF(const std::string& path, int32 width, int32 height, PMReal pixelsPerInch)
{
    std::string bytes;
    std::string problem;
    if (!EncodeTestTIFF(width, height, pixelsPerInch, path, bytes, problem)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Closing before the check makes a failure in the final flush count.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace host
