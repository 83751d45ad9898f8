#pragma once

#include "host/core/base/Types.h"
#include "host/services/pictures/FittedImageDecoding.h"

#include <cstddef>
#include <string>

// Reading the image a thumbnail shows from an image file, for the box it is shown in. Most
// files are decoded as they are (PNG, JPEG, BMP, GIF, PSD, TIFF: host::DecodeImageFileToFit,
// which decodes a JPEG at the reduced scale the box needs). A DOS EPS file (its first four bytes
// C5 D0 D3 C6) is PostScript with a binary header of 30 bytes; the thumbnail shows the TIFF
// preview the file embeds, which starts at the little-endian 32-bit offset in bytes 20 to 23
// and runs to the end of the file. Only the header is read before the preview's bytes, and
// those only when the file really holds the whole header and the offset lies inside the file:
// image paths come from the data, so a short or inconsistent header is never trusted.
namespace vl {

constexpr std::size_t kDosEpsHeaderSize = 30;
// Where the header keeps the TIFF preview's offset.
constexpr std::size_t kDosEpsTiffOffsetAt = 20;

enum class DosEpsKind {
    // Not a DOS EPS file: decode the file itself.
    kNotDosEps,
    // A DOS EPS file whose TIFF preview lies within the file.
    kTiffPreview,
    // A DOS EPS file too short for its header, or whose offset points outside the file.
    kBrokenHeader,
};

// Judges the first bytes of a file (`count` of them, up to kDosEpsHeaderSize) of `fileSize`
// bytes; for kTiffPreview `offset` is where the preview starts.
DosEpsKind JudgeDosEpsHeader(const uchar* bytes, std::size_t count, uint64 fileSize,
                             uint64& offset);

// The image of the file at the POSIX path decoded for a box of `boxWidth` × `boxHeight`: the
// TIFF preview of a DOS EPS file, any other file as host::DecodeImageToFit decodes it.
// kFailure, with `error` saying why (the reason alone, without the path: "it is a folder, not
// an image file", the system's reason, the decoder's), when the file cannot be read, is no
// regular file (a fifo is opened without waiting and refused), its DOS EPS header is broken or
// its image cannot be decoded (the thumbnail then shows its background).
[[nodiscard]] ErrorCode ReadThumbnailImage(const std::string& posixPath, int32 boxWidth,
                                           int32 boxHeight, host::FittedImage& image,
                                           std::string& error);

}  // namespace vl
