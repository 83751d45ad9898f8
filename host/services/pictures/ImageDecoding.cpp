/*
 * Reads an image file whole into memory and decodes it into RGBA pixels. ReadImageFile accepts
 * only a regular file no larger than kMaxImageFileBytes. DecodeImage picks the decoder from the
 * header bytes: it sends stb_image formats through the completeness check first and sends TIFF to
 * libtiff. DecodeImageFile chains the two and prefixes decode errors with the path. Every failure
 * leaves the image empty, and PixelAt reads one pixel back as a packed value.
 */
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/ImageCompleteness.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace host {

uint32 DecodedImage::PixelAt(int32 x, int32 y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    // Pixels are 4 bytes each, in rows of mWidth; for x = 2, y = 1 in a 10-wide image the pixel
    // starts at byte (1 × 10 + 2) × 4 = 48, and the result packs red into the top byte and alpha
    // into the lowest.
    const std::size_t at = (static_cast<std::size_t>(y) * mWidth + x) * 4;
    if (at + 4 > mRGBA.size()) {
        return 0;
    }
    return (uint32{mRGBA[at]} << 24) | (uint32{mRGBA[at + 1]} << 16) |
           (uint32{mRGBA[at + 2]} << 8) | mRGBA[at + 3];
}

bool IsDecodableImageSize(uint64 width, uint64 height)
{
    const uint64 maxSide = static_cast<uint64>(kMaxImageSide);
    // Both sides are at most 2^15, so the product cannot overflow.
    return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide &&
           width * height * 4 <= kMaxDecodedImageBytes;
}

ErrorCode DecodeImage(const uchar* bytes, std::size_t count, DecodedImage& image,
                      std::string& error)
{
    image = DecodedImage();
    const ImageFormat format = ImageFormatOfHeader(bytes, count);
    ErrorCode decoded = kFailure;
    if (IsStbImageFormat(format)) {
        decoded = IsImageComplete(format, bytes, count, error)
                      ? DecodeWithStbImage(bytes, count, image, error)
                      : kFailure;
    } else if (format == ImageFormat::kTIFF) {
        decoded = DecodeWithLibTIFF(bytes, count, image, error);
    } else {
        error = "not an image the host can decode (PNG, JPEG, GIF, BMP, PSD or TIFF)";
    }
    // The decoder may have filled part of the image before failing, so it is emptied again, and
    // the format is recorded only on success.
    if (decoded != kSuccess) {
        image = DecodedImage();
        return kFailure;
    }
    image.mFormat = format;
    return kSuccess;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

ErrorCode ReadImageFile(const IDFile& file, std::vector<uchar>& bytes, std::string& error)
{
    bytes.clear();
    const std::string path = file.GetPOSIXPath();
    // A folder or fifo in the file's place is refused before it is read (or waited on).
    std::string notOpened;
    // The FileCloser deleter closes the file on every return below; an empty path opens nothing
    // and so ends in the "cannot open the file" error.
    std::unique_ptr<std::FILE, FileCloser> opened(
        path.empty() ? nullptr : OpenRegularFileForReading(path, notOpened));
    struct stat status {};
    if (!opened || fstat(fileno(opened.get()), &status) != 0) {
        struct stat kind {};
        // This stat only picks the message: a path that exists but is not a regular file is
        // reported as "not a file".
        const bool notAFile =
            !path.empty() && stat(path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode);
        error = "\"" + path + "\": " + (notAFile ? "not a file" : "cannot open the file");
        return kFailure;
    }
    if (!S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<uint64>(status.st_size) > kMaxImageFileBytes) {
        error = "\"" + path + "\": " +
                (S_ISREG(status.st_mode) ? "the file is too large to decode" : "not a file");
        return kFailure;
    }
    // The size comes from fstat on the open handle, so it is the size of the file actually being
    // read; a shorter read clears the bytes and fails.
    bytes.resize(static_cast<std::size_t>(status.st_size));
    if (std::fread(bytes.data(), 1, bytes.size(), opened.get()) != bytes.size()) {
        bytes.clear();
        error = "\"" + path + "\": cannot read the file";
        return kFailure;
    }
    return kSuccess;
}

ErrorCode DecodeImageFile(const IDFile& file, DecodedImage& image, std::string& error)
{
    image = DecodedImage();
    std::vector<uchar> bytes;
    if (ReadImageFile(file, bytes, error) != kSuccess) {
        return kFailure;
    }
    const std::string path = file.GetPOSIXPath();
    if (DecodeImage(bytes.data(), bytes.size(), image, error) != kSuccess) {
        error = "\"" + path + "\": " + error;
        return kFailure;
    }
    return kSuccess;
}

}  // namespace host
