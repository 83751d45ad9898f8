/*
 * Decides whether a file can be placed from at most kImageSignatureLength bytes at its start.
 * PostScript, EPS and PDF signatures pass at once. A raster signature passes only when
 * ReadImageFileSize also takes the image's size from the file.
 */
#include "host/document/graphics/PlaceableFile.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/document/graphics/ImageFileSize.h"
#include "host/document/graphics/ImageFormat.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace host {

namespace {

// Closes the FILE on every return path through unique_ptr.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The signatures of the files placed without a raster reader: PostScript and EPS ("%!PS"), an
// EPS with a binary preview header (0xC5D0D3C6), PDF ("%PDF-").
bool IsVectorHeader(const unsigned char* bytes, std::size_t count)
{
    const auto startsWith = [&](const char* magic, std::size_t length) {
        return count >= length && std::memcmp(bytes, magic, length) == 0;
    };
    return startsWith("%!PS", 4) || startsWith("\xc5\xd0\xd3\xc6", 4) || startsWith("%PDF-", 5);
}

}  // namespace

std::string DescribeNotPlaceableFile(const std::string& path)
{
    std::string error;
    std::unique_ptr<std::FILE, FileCloser> file(OpenRegularFileForReading(path, error));
    if (!file) {
        return error;
    }
    // The header is zero-filled, and count limits every comparison, so a file shorter than the
    // signature length is judged only by the bytes it has.
    std::array<unsigned char, kImageSignatureLength> header{};
    const std::size_t count = std::fread(header.data(), 1, header.size(), file.get());
    // The file is closed before ReadImageFileSize opens the path again.
    file.reset();
    if (IsVectorHeader(header.data(), count)) {
        return std::string();
    }
    const ImageFormat format = ImageFormatOfHeader(header.data(), count);
    if (format == ImageFormat::kOther) {
        return "\"" + path +
               "\" is no file an image reader takes (PNG, JPEG, GIF, BMP, PSD, TIFF, EPS or PDF)";
    }
    // A known signature alone is not enough; the size must come from the file's own header.
    if (!ReadImageFileSize(IDFile::FromPOSIXPath(path)).mFromFile) {
        return "\"" + path + "\" starts as a " + ImageFormatName(format) +
               " image but its header cannot be read";
    }
    return std::string();
}

}  // namespace host
