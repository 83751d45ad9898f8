// stb_image is compiled here, into this file only (its functions static), rather than taken
// from the distribution's shared library: so the decoder that reads untrusted files is built
// with the project's sanitizers, and only the formats the host decodes are compiled in.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_ONLY_PSD
#define STBI_MAX_DIMENSIONS         32767
// Every buffer stb_image asks for starts zeroed: a damaged JPEG whose scans leave blocks or
// components undecoded would otherwise hand back whatever the heap held there, so the same
// bytes could decode to different pixels.
#define STBI_MALLOC(size)           std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer)          std::free(pointer)
#include <cstdlib>
#include <stb_image.h>

#include "host/services/pictures/DecodedImage.h"

#include <climits>
#include <cstring>
#include <memory>

namespace host {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::string Reason(const char* what)
{
    const char* reason = stbi_failure_reason();
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

}  // namespace

ErrorCode DecodeWithStbImage(const uchar* bytes, std::size_t count, DecodedImage& image,
                             std::string& error)
{
    if (count > static_cast<std::size_t>(INT_MAX)) {
        error = "the image is too large to decode";
        return kFailure;
    }
    const int length = static_cast<int>(count);
    int width = 0;
    int height = 0;
    int components = 0;
    // The header alone first: a declared size above the limits is refused before any pixel
    // memory is asked for.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &components)) {
        error = Reason("damaged image header");
        return kFailure;
    }
    if (!IsDecodableImageSize(static_cast<uint64>(width), static_cast<uint64>(height))) {
        error = "the image declares " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the host decodes";
        return kFailure;
    }
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes, length, &width, &height, &components, 4));
    if (!pixels || !IsDecodableImageSize(static_cast<uint64>(width), static_cast<uint64>(height))) {
        error = Reason("damaged image");
        return kFailure;
    }
    image.mWidth = width;
    image.mHeight = height;
    image.mRGBA.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return kSuccess;
}

}  // namespace host
