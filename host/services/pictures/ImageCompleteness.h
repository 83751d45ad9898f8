#pragma once

#include "host/core/base/Types.h"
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
//   row lengths), within the file;
// - PNG: every chunk up to the end chunk within the file (stb_image allocates a chunk's
//   declared length before reading it).
// TIFF files are read by libtiff through bounded reads, which checks them. A JPEG's Huffman
// tables are checked too (their code counts add up to at most 256 and their values lie within
// their segment): stb_image writes past its tables otherwise. False with `problem` for a file
// that ends early or a damaged table.
bool IsImageComplete(ImageFormat format, const uchar* bytes, std::size_t count,
                     std::string& problem);

}  // namespace host
