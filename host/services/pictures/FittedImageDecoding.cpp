#include "host/services/pictures/FittedImageDecoding.h"

#include "host/core/files/IDFile.h"
#include "host/document/graphics/ImageFormat.h"
#include "host/services/pictures/ImageCompleteness.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <vector>

namespace host {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the decoder with the library's own message. Warnings are counted, not printed; a file cut
// short is the one warning that fails the decode (libjpeg would show grey for what is missing).
struct JPEGErrors {
    jpeg_error_mgr mManager;  // first, so that libjpeg's pointer to it is a pointer to this
    std::jmp_buf mJump;
    char mMessage[JMSG_LENGTH_MAX];
    bool mCutShort;
};

void exitWithError(j_common_ptr info)
{
    JPEGErrors* errors = reinterpret_cast<JPEGErrors*>(info->err);
    (*info->err->format_message)(info, errors->mMessage);
    std::longjmp(errors->mJump, 1);
}

void noteMessage(j_common_ptr info, int level)
{
    JPEGErrors* errors = reinterpret_cast<JPEGErrors*>(info->err);
    if (level < 0) {
        ++info->err->num_warnings;
        if (info->err->msg_code == JWRN_JPEG_EOF) {
            errors->mCutShort = true;
        }
    }
}

bool hasRGBColors(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

enum class JPEGOutcome { kDecoded, kFailed, kUnsupportedColors };

// The libjpeg calls, in a frame of their own where no C++ object lives across a libjpeg call:
// a fatal error jumps back to the setjmp below, past nothing that needs destroying. The pixels
// go to `fitted`, which lives in the caller.
JPEGOutcome decodeJPEG(const uchar* bytes, std::size_t count, int32 boxWidth, int32 boxHeight,
                       FittedImage& fitted, std::string& error)
{
    jpeg_decompress_struct info;
    JPEGErrors errors;
    info.err = jpeg_std_error(&errors.mManager);
    errors.mManager.error_exit = exitWithError;
    errors.mManager.emit_message = noteMessage;
    errors.mMessage[0] = '\0';
    errors.mCutShort = false;
    if (setjmp(errors.mJump) != 0) {
        jpeg_destroy_decompress(&info);
        error = std::string("damaged JPEG image: ") + errors.mMessage;
        return JPEGOutcome::kFailed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(count));
    jpeg_read_header(&info, TRUE);
    if (!IsDecodableImageSize(info.image_width, info.image_height)) {
        error = "the image declares " + std::to_string(info.image_width) + " x " +
                std::to_string(info.image_height) + " pixels, more than the host decodes";
        jpeg_destroy_decompress(&info);
        return JPEGOutcome::kFailed;
    }
    if (!hasRGBColors(info.jpeg_color_space)) {
        jpeg_destroy_decompress(&info);
        return JPEGOutcome::kUnsupportedColors;
    }
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = static_cast<unsigned int>(
        JPEGScaleEighthsToFit(static_cast<int32>(info.image_width),
                              static_cast<int32>(info.image_height), boxWidth, boxHeight));
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    DecodedImage& image = fitted.mImage;
    fitted.mFullWidth = static_cast<int32>(info.image_width);
    fitted.mFullHeight = static_cast<int32>(info.image_height);
    image.mWidth = static_cast<int32>(info.output_width);
    image.mHeight = static_cast<int32>(info.output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
    image.mRGBA.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.mRGBA.data() + rowBytes * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            // Only a suspending source reads no line; a memory source never suspends.
            break;
        }
    }
    const bool complete = info.output_scanline == info.output_height && !errors.mCutShort;
    if (complete) {
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    if (!complete || errors.mCutShort) {
        error = "the JPEG image is cut short";
        return JPEGOutcome::kFailed;
    }
    return JPEGOutcome::kDecoded;
}

}  // namespace

int32 JPEGScaleEighthsToFit(int32 fullWidth, int32 fullHeight, int32 boxWidth, int32 boxHeight)
{
    if (fullWidth <= 0 || fullHeight <= 0 || boxWidth <= 0 || boxHeight <= 0) {
        return 8;
    }
    // The fitted size is full × min(box / full) on each side; the scaled side is
    // ceil(full × n / 8). n / 8 >= min(boxWidth / fullWidth, boxHeight / fullHeight) keeps every
    // shown pixel, compared in integers: n × full >= 8 × box for the tighter side.
    for (int32 eighths = 1; eighths < 8; ++eighths) {
        const bool widthFits = int64{eighths} * fullWidth >= int64{8} * boxWidth;
        const bool heightFits = int64{eighths} * fullHeight >= int64{8} * boxHeight;
        if (widthFits || heightFits) {
            return eighths;
        }
    }
    return 8;
}

ErrorCode DecodeJPEGToFit(const uchar* bytes, std::size_t count, int32 boxWidth, int32 boxHeight,
                          FittedImage& fitted, bool& unsupportedColors, std::string& error)
{
    fitted = FittedImage();
    unsupportedColors = false;
    if (count > static_cast<std::size_t>(kMaxImageFileBytes)) {
        error = "the image is too large to decode";
        return kFailure;
    }
    const JPEGOutcome outcome = decodeJPEG(bytes, count, boxWidth, boxHeight, fitted, error);
    if (outcome != JPEGOutcome::kDecoded) {
        unsupportedColors = outcome == JPEGOutcome::kUnsupportedColors;
        if (unsupportedColors) {
            error = "the JPEG image's colours are neither grey, RGB nor YCbCr";
        }
        fitted = FittedImage();
        return kFailure;
    }
    fitted.mImage.mFormat = ImageFormat::kJPEG;
    return kSuccess;
}

ErrorCode DecodeImageToFit(const uchar* bytes, std::size_t count, int32 boxWidth, int32 boxHeight,
                           FittedImage& fitted, std::string& error)
{
    fitted = FittedImage();
    if (ImageFormatOfHeader(bytes, count) == ImageFormat::kJPEG) {
        if (!IsImageComplete(ImageFormat::kJPEG, bytes, count, error)) {
            return kFailure;
        }
        bool unsupportedColors = false;
        if (DecodeJPEGToFit(bytes, count, boxWidth, boxHeight, fitted, unsupportedColors, error) ==
            kSuccess) {
            return kSuccess;
        }
        if (!unsupportedColors) {
            return kFailure;
        }
    }
    if (DecodeImage(bytes, count, fitted.mImage, error) != kSuccess) {
        return kFailure;
    }
    fitted.mFullWidth = fitted.mImage.mWidth;
    fitted.mFullHeight = fitted.mImage.mHeight;
    return kSuccess;
}

ErrorCode DecodeImageFileToFit(const IDFile& file, int32 boxWidth, int32 boxHeight,
                               FittedImage& fitted, std::string& error)
{
    fitted = FittedImage();
    std::vector<uchar> bytes;
    if (ReadImageFile(file, bytes, error) != kSuccess) {
        return kFailure;
    }
    if (DecodeImageToFit(bytes.data(), bytes.size(), boxWidth, boxHeight, fitted, error) !=
        kSuccess) {
        error = "\"" + file.GetPOSIXPath() + "\": " + error;
        return kFailure;
    }
    return kSuccess;
}

}  // namespace host
