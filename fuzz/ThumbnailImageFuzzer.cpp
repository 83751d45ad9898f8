// Fuzz target "thumbnail_image": any bytes as an image file whose thumbnail the plug-in's
// thumbnail control reads (`vl::ReadThumbnailImage`): a DOS EPS file's header judged and its
// TIFF preview decoded, any other file decoded for a 64 x 64 box (a JPEG at a reduced scale
// with libjpeg-turbo, the rest whole). A file read gives an image within the
// size limits, a refused one a reason and no pixels; the header's judgement never points
// outside the file. Reads outside the bytes are the sanitizers' to find.
#include "fuzz/FuzzSupport.h"

#include "panels/controls/ThumbnailImageFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    uint64 offset = 0;
    const std::size_t headerCount = size < vl::kDosEpsHeaderSize ? size : vl::kDosEpsHeaderSize;
    if (vl::JudgeDosEpsHeader(data, headerCount, size, offset) == vl::DosEpsKind::kTiffPreview) {
        vlfuzz::Check(size >= vl::kDosEpsHeaderSize && offset < size,
                      "a DOS EPS preview was taken from outside the file");
    }
    const std::string path = vlfuzz::WriteScratchFile("thumbnail", data, size);
    host::FittedImage fitted;
    std::string error;
    const host::DecodedImage& image = fitted.mImage;
    if (vl::ReadThumbnailImage(path, 64, 64, fitted, error) != kSuccess) {
        vlfuzz::Check(!error.empty(), "a refused thumbnail image gives no reason");
        vlfuzz::Check(image.mRGBA.empty(), "a refused thumbnail image leaves pixels behind");
        return 0;
    }
    vlfuzz::Check(host::IsDecodableImageSize(static_cast<uint64>(image.mWidth),
                                             static_cast<uint64>(image.mHeight)) &&
                      image.mRGBA.size() ==
                          static_cast<std::size_t>(image.mWidth) * image.mHeight * 4,
                  "a thumbnail image is above the limits or not whole");
    vlfuzz::Check(image.mWidth <= fitted.mFullWidth && image.mHeight <= fitted.mFullHeight,
                  "a thumbnail image is larger than the image the file holds");
    return 0;
}
