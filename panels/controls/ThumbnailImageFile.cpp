#include "panels/controls/ThumbnailImageFile.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace vl {

static constexpr uchar kDosEpsSignature[] = {0xC5, 0xD0, 0xD3, 0xC6};

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

DosEpsKind JudgeDosEpsHeader(const uchar* bytes, std::size_t count, uint64 fileSize, uint64& offset)
{
    offset = 0;
    if (count < sizeof kDosEpsSignature) {
        return DosEpsKind::kNotDosEps;
    }
    for (std::size_t i = 0; i < sizeof kDosEpsSignature; ++i) {
        if (bytes[i] != kDosEpsSignature[i]) {
            return DosEpsKind::kNotDosEps;
        }
    }
    if (count < kDosEpsHeaderSize || fileSize < kDosEpsHeaderSize) {
        return DosEpsKind::kBrokenHeader;
    }
    const uchar* at = bytes + kDosEpsTiffOffsetAt;
    offset = uint64{at[0]} | (uint64{at[1]} << 8) | (uint64{at[2]} << 16) | (uint64{at[3]} << 24);
    return offset < fileSize ? DosEpsKind::kTiffPreview : DosEpsKind::kBrokenHeader;
}

ErrorCode ReadThumbnailImage(const std::string& posixPath, int32 boxWidth, int32 boxHeight,
                             host::FittedImage& image, std::string& error)
{
    image = host::FittedImage();
    std::string notOpened;
    std::unique_ptr<std::FILE, FileCloser> file(
        host::OpenRegularFileForReading(posixPath, notOpened));
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "\"" + posixPath + "\": cannot open the file";
        return kFailure;
    }
    const uint64 fileSize = static_cast<uint64>(status.st_size);
    uchar header[kDosEpsHeaderSize] = {};
    const std::size_t headerCount = std::fread(header, 1, sizeof header, file.get());
    uint64 offset = 0;
    switch (JudgeDosEpsHeader(header, headerCount, fileSize, offset)) {
    case DosEpsKind::kNotDosEps:
        file.reset();
        return host::DecodeImageFileToFit(IDFile::FromPOSIXPath(posixPath), boxWidth, boxHeight,
                                          image, error);
    case DosEpsKind::kBrokenHeader:
        error = "\"" + posixPath +
                "\": a DOS EPS header that is cut short or points outside "
                "the file";
        return kFailure;
    case DosEpsKind::kTiffPreview:
        break;
    }
    const uint64 length = fileSize - offset;
    if (length > host::kMaxImageFileBytes) {
        error = "\"" + posixPath + "\": the EPS preview is too large to decode";
        return kFailure;
    }
    std::vector<uchar> preview(static_cast<std::size_t>(length));
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(preview.data(), 1, preview.size(), file.get()) != preview.size()) {
        error = "\"" + posixPath + "\": cannot read the EPS preview";
        return kFailure;
    }
    return host::DecodeImageToFit(preview.data(), preview.size(), boxWidth, boxHeight, image,
                                  error);
}

}  // namespace vl
