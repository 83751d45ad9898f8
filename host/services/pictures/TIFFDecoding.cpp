#include "host/services/pictures/DecodedImage.h"

// libtiff's old integer type names (int32, ...) would clash with the host's own.
#define TIFF_DISABLE_DEPRECATED
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace host {

namespace {

// The bytes libtiff reads from: every read and seek stays inside them.
struct MemoryFile {
    const uchar* mBytes;
    toff_t mSize;
    toff_t mPosition;
};

tmsize_t ReadBytes(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (size <= 0 || file->mPosition >= file->mSize) {
        return 0;
    }
    const toff_t count = std::min<toff_t>(static_cast<toff_t>(size), file->mSize - file->mPosition);
    std::memcpy(buffer, file->mBytes + file->mPosition, static_cast<std::size_t>(count));
    file->mPosition += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t SeekTo(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    // Offsets are unsigned here; a move before the start wraps around and is refused below.
    toff_t target = offset;
    if (whence == SEEK_CUR) {
        target = file->mPosition + offset;
    } else if (whence == SEEK_END) {
        target = file->mSize + offset;
    }
    if (target > file->mSize) {
        return static_cast<toff_t>(-1);
    }
    file->mPosition = target;
    return target;
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t SizeOf(thandle_t handle)
{
    return static_cast<MemoryFile*>(handle)->mSize;
}

// libtiff's messages: the first error is kept for the answer, warnings are dropped.
int KeepFirstError(TIFF*, void* userData, const char*, const char* format, va_list arguments)
{
    auto* error = static_cast<std::string*>(userData);
    if (error->empty()) {
        char text[256] = {};
        std::vsnprintf(text, sizeof text, format, arguments);
        *error = text;
    }
    return 1;
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

using OptionsPtr = std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)>;
using TIFFPtr = std::unique_ptr<TIFF, void (*)(TIFF*)>;

}  // namespace

ErrorCode DecodeWithLibTIFF(const uchar* bytes, std::size_t count, DecodedImage& image,
                            std::string& error)
{
    std::string tiffError;
    OptionsPtr options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options) {
        error = "cannot read TIFF images";
        return kFailure;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, &tiffError);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
    MemoryFile file{bytes, static_cast<toff_t>(count), 0};
    // "m": the bytes are not mapped, every read goes through ReadBytes.
    TIFFPtr tiff(TIFFClientOpenExt("image", "rm", &file, ReadBytes, WriteNothing, SeekTo,
                                   CloseNothing, SizeOf, nullptr, nullptr, options.get()),
                 TIFFClose);
    uint32_t width = 0;
    uint32_t height = 0;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height)) {
        error = "damaged TIFF image" + (tiffError.empty() ? "" : ": " + tiffError);
        return kFailure;
    }
    if (!IsDecodableImageSize(width, height)) {
        error = "the image declares " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the host decodes";
        return kFailure;
    }
    // libtiff's RGBA reader gives every pixel as one 32-bit value (red in the low byte), rows
    // from the top with this orientation; it stops at the first damaged strip or tile.
    std::vector<uint32_t> raster(static_cast<std::size_t>(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT,
                                   1)) {
        error = "damaged TIFF image" + (tiffError.empty() ? "" : ": " + tiffError);
        return kFailure;
    }
    image.mWidth = static_cast<int32>(width);
    image.mHeight = static_cast<int32>(height);
    image.mRGBA.resize(raster.size() * 4);
    uchar* out = image.mRGBA.data();
    for (const uint32_t pixel : raster) {
        *out++ = static_cast<uchar>(TIFFGetR(pixel));
        *out++ = static_cast<uchar>(TIFFGetG(pixel));
        *out++ = static_cast<uchar>(TIFFGetB(pixel));
        *out++ = static_cast<uchar>(TIFFGetA(pixel));
    }
    return kSuccess;
}

}  // namespace host
