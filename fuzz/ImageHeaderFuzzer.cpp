// Fuzz target "image_header": a placed file's header read for its size (ReadImageFileSize, as
// `place` and link updates read it: stb_image's header call, libtiff for TIFF). A size read
// from the file is finite and positive; a header that cannot be read gives the fixed size.
#include "fuzz/FuzzSupport.h"

#include "host/core/files/IDFile.h"
#include "host/document/graphics/ImageFileSize.h"

#include <cmath>
#include <string>

static bool isUsable(PMReal value)
{
    return std::isfinite(static_cast<double>(value)) && value > 0.0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = vlfuzz::WriteScratchFile("placed-image", data, size);
    const host::ImageFileSize read = host::ReadImageFileSize(IDFile::FromPOSIXPath(path));
    if (read.mFromFile) {
        vlfuzz::Check(isUsable(read.mWidth) && isUsable(read.mHeight),
                      "a size read from the file is not a usable size");
    } else {
        vlfuzz::Check(read.mWidth == host::kUnknownImageSize &&
                          read.mHeight == host::kUnknownImageSize,
                      "a header that was not read gives another size than the fixed one");
    }
    return 0;
}
