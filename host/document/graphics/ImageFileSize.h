#pragma once

#include "host/core/base/Types.h"

class IDFile;

// The size of a placed file, in points, from its header: PNG, JPEG, GIF, BMP and PSD files by
// their pixel size at 72 pixels per inch (stb_image's info call reads only the header); TIFF
// files through libtiff, at the resolution the file gives in inches or centimetres (72 pixels
// per inch when it gives none). Other files (EPS, PDF, AI, ...) and files whose header cannot
// be read (damaged, empty, missing) get kUnknownImageSize square; that is no error.
namespace host {

constexpr PMReal kUnknownImageSize = 100.0;

struct ImageFileSize {
    PMReal mWidth = kUnknownImageSize;
    PMReal mHeight = kUnknownImageSize;
    // Whether the size came from the file (false: the fixed size).
    bool mFromFile = false;
};

ImageFileSize ReadImageFileSize(const IDFile& file);

}  // namespace host
