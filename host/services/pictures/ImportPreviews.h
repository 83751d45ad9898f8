#pragma once

#include "host/core/base/Types.h"
#include "host/services/pictures/RGBRaster.h"

#include <string>

class IDFile;

namespace host {

// What the host does to get an import preview of a file (the call sequence the plug-in's
// picture views use too): open a read stream on the file (StreamUtil), ask the providers of
// kImportPreviewService in the registry's order whether they can read it, each given the
// stream at its start; the first that answers kCanRead draws into `preview`, a `width` ×
// `height` 24-bit RGB raster first filled with `grey`, from the stream at its start, with
// options 1, while the wait cursor shows (its answer is not judged: a provider that drew
// nothing leaves the grey). The host registers no provider of its own, so
// without a plug-in's (or a test's) provider every preview fails.
//
// kFailure with `error` when the file cannot be opened, the size is not positive or above the
// decoding limits, or no provider can read the file; `preview` is then empty.
[[nodiscard]] ErrorCode DrawImportPreview(const IDFile& file, int32 width, int32 height, uchar grey,
                                          RGBRaster& preview, std::string& error);

}  // namespace host
