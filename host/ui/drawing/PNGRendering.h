#pragma once

#include "host/core/base/Types.h"
#include "host/ui/drawing/DrawingOperation.h"

#include <string>
#include <vector>

namespace host {

// Renders recorded drawing (see RecordingGraphicsPort) with cairo onto a white canvas of
// `width` × `height` pixels, one device unit a pixel, and writes it as a PNG file at `path`
// (a POSIX path) through the host's whole-file writer (WriteWholeFile), replacing the file there
// whole or leaving it as it was. Text takes the font of its name that fontconfig finds, or its
// fallback; images in a format other than 24-bit RGB are left out. Answers kFailure with
// `error` saying why when the size is not positive or too large, cairo reports an error, or the
// file cannot be written ("cannot write \"PATH\": REASON").
[[nodiscard]] ErrorCode WriteDrawingToPNG(const std::vector<DrawingOperation>& operations,
                                          int32 width, int32 height, const std::string& path,
                                          std::string& error);

}  // namespace host
