#pragma once

#include "host/services/pictures/RGBRaster.h"

#include <string>

namespace host {

// The raster as the bytes of a baseline JPEG file at `quality` (1 to 100; chroma halved both
// ways up to 90, kept whole above), encoded in memory with libjpeg-turbo for a writer that
// puts them in place whole; false, `bytes` empty, for an empty raster or one libjpeg refuses.
bool EncodeJPEG(const RGBRaster& raster, int quality, std::string& bytes);

}  // namespace host
