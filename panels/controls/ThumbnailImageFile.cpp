/*
 * Reads the image a thumbnail shows. ReadThumbnailImage opens the path as a regular file and reads
 * up to a DOS EPS header's worth of bytes, which JudgeDosEpsHeader classifies. It then either
 * closes the file and hands the path to the host's file decoder, or seeks to the embedded TIFF
 * preview and decodes those bytes from memory. Reasons for failure come from describeNotOpened,
 * and reasonOf strips the path from the decoder's messages.
 */
#include "panels/controls/ThumbnailImageFile.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace vl {

static constexpr uchar kDosEpsSignature[] = {0xC5, 0xD0, 0xD3, 0xC6};

namespace {

// Lets the unique_ptr close the FILE on every return path of ReadThumbnailImage.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// Why the file at `posixPath` could not be opened for reading, `openErrno` being what the open
// left in errno: what stands there in its place, else the system's reason.
static std::string describeNotOpened(const std::string& posixPath, int openErrno)
{
    struct stat status {};
    if (::stat(posixPath.c_str(), &status) != 0) {
        // When the path itself cannot be stat'ed, its own errno is reported (for instance, no such
        // file) instead of the open's.
        return std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder, not an image file";
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is a fifo, device or socket, not an image file";
    }
    // A regular file that still failed to open reports the errno the open left, which the caller
    // captured before stat could change it.
    return std::strerror(openErrno);
}

// The reason alone from a message that starts with the quoted path (and "cannot read ").
static std::string reasonOf(const std::string& posixPath, const std::string& error)
{
    // Example: for path /a/b.png and error "\"/a/b.png\": bad header" the answer is "bad header";
    // a message with neither prefix comes back whole.
    for (const std::string& prefix :
         {"\"" + posixPath + "\": ", "cannot read \"" + posixPath + "\": "}) {
        if (error.rfind(prefix, 0) == 0) {
            return error.substr(prefix.size());
        }
    }
    return error;
}

DosEpsKind JudgeDosEpsHeader(const uchar* bytes, std::size_t count, uint64 fileSize, uint64& offset)
{
    offset = 0;
    // Too few bytes to hold the signature means the file cannot be DOS EPS; the offset stays 0.
    if (count < sizeof kDosEpsSignature) {
        return DosEpsKind::kNotDosEps;
    }
    for (std::size_t i = 0; i < sizeof kDosEpsSignature; ++i) {
        if (bytes[i] != kDosEpsSignature[i]) {
            return DosEpsKind::kNotDosEps;
        }
    }
    // The signature matched, but the header was not fully read or the file is shorter than a
    // header. It is judged broken so the PostScript is never passed to the ordinary decoder.
    if (count < kDosEpsHeaderSize || fileSize < kDosEpsHeaderSize) {
        return DosEpsKind::kBrokenHeader;
    }
    const uchar* at = bytes + kDosEpsTiffOffsetAt;
    // Little-endian: bytes 10 27 00 00 at the offset's place give 0x2710, that is 10000.
    offset = uint64{at[0]} | (uint64{at[1]} << 8) | (uint64{at[2]} << 16) | (uint64{at[3]} << 24);
    // The offset must lie strictly below the file size, so the preview has at least one byte; an
    // offset equal to the size counts as broken.
    return offset < fileSize ? DosEpsKind::kTiffPreview : DosEpsKind::kBrokenHeader;
}

ErrorCode ReadThumbnailImage(const std::string& posixPath, int32 boxWidth, int32 boxHeight,
                             host::FittedImage& image, std::string& error)
{
    image = host::FittedImage();
    std::string notOpened;
    // Opened without waiting: a fifo in the place of the image is refused, not waited on.
    std::unique_ptr<std::FILE, FileCloser> file(
        host::OpenRegularFileForReading(posixPath, notOpened));
    // errno is saved right after the open, before fstat or stat can overwrite it.
    const int openErrno = errno;
    struct stat status {};
    if (!file) {
        error = describeNotOpened(posixPath, openErrno);
        return kFailure;
    }
    // fstat checks the descriptor actually opened, not whatever the path names now.
    if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = describeNotOpened(posixPath, errno);
        return kFailure;
    }
    const uint64 fileSize = static_cast<uint64>(status.st_size);
    uchar header[kDosEpsHeaderSize] = {};
    // A file shorter than the header yields a smaller count, which JudgeDosEpsHeader takes into
    // account.
    const std::size_t headerCount = std::fread(header, 1, sizeof header, file.get());
    uint64 offset = 0;
    switch (JudgeDosEpsHeader(header, headerCount, fileSize, offset)) {
    case DosEpsKind::kNotDosEps:
        // The file is closed before the host decoder opens the path by its own means.
        file.reset();
        if (host::DecodeImageFileToFit(IDFile::FromPOSIXPath(posixPath), boxWidth, boxHeight, image,
                                       error) != kSuccess) {
            error = reasonOf(posixPath, error);
            return kFailure;
        }
        return kSuccess;
    case DosEpsKind::kBrokenHeader:
        error = "a DOS EPS header that is cut short or points outside the file";
        return kFailure;
    case DosEpsKind::kTiffPreview:
        break;
    }
    // The judge guarantees offset < fileSize, so this cannot underflow. Example: a 50000-byte file
    // with offset 10000 reads 40000 bytes.
    const uint64 length = fileSize - offset;
    if (length > host::kMaxImageFileBytes) {
        error = "the EPS preview is too large to decode";
        return kFailure;
    }
    std::vector<uchar> preview(static_cast<std::size_t>(length));
    // A short read, such as from a file that shrank since fstat, fails instead of decoding a
    // partial preview.
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(preview.data(), 1, preview.size(), file.get()) != preview.size()) {
        error = "cannot read the EPS preview";
        return kFailure;
    }
    return host::DecodeImageToFit(preview.data(), preview.size(), boxWidth, boxHeight, image,
                                  error);
}

}  // namespace vl
