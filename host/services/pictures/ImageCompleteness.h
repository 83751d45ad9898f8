#pragma once

#include "host/core/Types.h"
#include "host/document/graphics/ImageFormat.h"

#include <cstddef>
#include <string>

namespace host {

// Whether an image file's bytes reach as far as its own structure says its first image
// needs. stb_image reads missing bytes as zeros, so a truncated JPEG, BMP, GIF or PSD would
// decode to an image with a blank end; these checks make such files fail instead:
// - JPEG: an end-of-image marker after the last start-of-scan marker;
// - BMP (uncompressed): pixel data of rows × row size after the data offset;
// - GIF: the blocks up to the end of the first image's data, each within the file;
// - PSD: its sections, and the composite image's data (raw, or run-length with its table of
//   row lengths), within the file.
// PNG and TIFF carry their own lengths, which their decoders check. False with `problem` for
// a file that ends early.
bool IsImageComplete(ImageFormat format, const uchar* bytes, std::size_t count,
                     std::string& problem);

} // namespace host
