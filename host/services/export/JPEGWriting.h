#pragma once

#include "host/services/pictures/RGBRaster.h"

#include <string>

namespace host {

// Writes the raster as a baseline JPEG file at `path` (replacing any file there) with stb's
// image writer at `quality` (1 to 100); false for an empty raster or a file that cannot be
// written.
bool WriteJPEGFile(const std::string& path, const RGBRaster& raster, int quality);

// The raster as the bytes of a baseline JPEG file at `quality` (1 to 100), for a writer that
// puts them in place whole; false for an empty raster or one stb cannot encode.
bool EncodeJPEG(const RGBRaster& raster, int quality, std::string& bytes);

}  // namespace host
