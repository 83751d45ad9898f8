#include "host/services/export/JPEGWriting.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace host {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the encoder. Messages are not printed.
struct JPEGEncodingErrors {
    jpeg_error_mgr mManager;  // first, so that libjpeg's pointer to it is a pointer to this
    std::jmp_buf mJump;
};

void stopEncoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JPEGEncodingErrors*>(info->err)->mJump, 1);
}

void ignoreMessage(j_common_ptr /*info*/, int /*level*/) {}

bool HasPixelsForItsSize(const RGBRaster& raster)
{
    return raster.mWidth > 0 && raster.mHeight > 0 &&
           raster.mPixels.size() >= static_cast<std::size_t>(raster.RowBytes()) * raster.mHeight;
}

// The libjpeg calls, in a frame of their own where no C++ object lives across a libjpeg call:
// a fatal error jumps back to the setjmp below, past nothing that needs destroying. The
// encoded bytes are in `buffer` (malloc'ed by libjpeg, null before the first; the caller frees
// it, also after a failure).
bool encodeInto(const RGBRaster& raster, int quality, unsigned char*& buffer, unsigned long& size)
{
    jpeg_compress_struct info;
    JPEGEncodingErrors errors;
    info.err = jpeg_std_error(&errors.mManager);
    errors.mManager.error_exit = stopEncoding;
    errors.mManager.emit_message = ignoreMessage;
    if (setjmp(errors.mJump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(raster.mWidth);
    info.image_height = static_cast<JDIMENSION>(raster.mHeight);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, /*force_baseline=*/TRUE);
    if (quality > 90) {
        // Above 90 the colours keep every pixel, as the luminance does.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(raster.RowBytes());
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows as writable pointers; it only reads them.
        JSAMPROW row = const_cast<JSAMPLE*>(raster.mPixels.data() + rowBytes * info.next_scanline);
        (void)jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool EncodeJPEG(const RGBRaster& raster, int quality, std::string& bytes)
{
    bytes.clear();
    if (!HasPixelsForItsSize(raster)) {
        return false;
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = encodeInto(raster, std::clamp(quality, 1, 100), buffer, size);
    if (encoded && buffer != nullptr) {
        bytes.assign(reinterpret_cast<const char*>(buffer), size);
    }
    std::free(buffer);
    return encoded && !bytes.empty();
}

}  // namespace host
