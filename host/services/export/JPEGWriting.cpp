// stb_image_write is compiled here, into this file only (its functions static).
#include "host/services/export/JPEGWriting.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdio>

namespace host {

namespace {

struct FileWriter {
    std::FILE* mFile = nullptr;
    bool mFailed = false;
};

void WriteBytes(void* context, void* data, int size)
{
    auto* writer = static_cast<FileWriter*>(context);
    if (size > 0 && std::fwrite(data, 1, static_cast<std::size_t>(size), writer->mFile) !=
                        static_cast<std::size_t>(size)) {
        writer->mFailed = true;
    }
}

void AppendBytes(void* context, void* data, int size)
{
    if (size > 0) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    }
}

bool HasPixelsForItsSize(const RGBRaster& raster)
{
    return raster.mWidth > 0 && raster.mHeight > 0 &&
           raster.mPixels.size() >= static_cast<std::size_t>(raster.RowBytes()) * raster.mHeight;
}

}  // namespace

bool EncodeJPEG(const RGBRaster& raster, int quality, std::string& bytes)
{
    bytes.clear();
    if (!HasPixelsForItsSize(raster)) {
        return false;
    }
    return stbi_write_jpg_to_func(&AppendBytes, &bytes, raster.mWidth, raster.mHeight, 3,
                                  raster.mPixels.data(), quality) != 0;
}

bool WriteJPEGFile(const std::string& path, const RGBRaster& raster, int quality)
{
    if (raster.mWidth <= 0 || raster.mHeight <= 0 ||
        raster.mPixels.size() < static_cast<std::size_t>(raster.RowBytes()) * raster.mHeight) {
        return false;
    }
    FileWriter writer;
    writer.mFile = std::fopen(path.c_str(), "wb");
    if (!writer.mFile) {
        return false;
    }
    const int written = stbi_write_jpg_to_func(&WriteBytes, &writer, raster.mWidth, raster.mHeight,
                                               3, raster.mPixels.data(), quality);
    const bool closed = std::fclose(writer.mFile) == 0;
    return written != 0 && !writer.mFailed && closed;
}

}  // namespace host
