#pragma once

#include <string>

// Whether the host can place a file: told from its first bytes and, for a raster image, its
// header (never its name, never the whole file, so a huge file is refused at once).
namespace host {

// Empty when a reader of the host takes the file at `path`: a PNG, JPEG, GIF, BMP, PSD or TIFF
// image whose header gives its size (ImageFileSize), or a PostScript, EPS (also with a binary
// preview header) or PDF file (AI files are either), which is placed at the fixed size.
// Otherwise why not, naming the file: "\"PATH\" is no file an image reader takes (...)", "\"PATH\"
// starts as a PNG image but its header cannot be read", or why it cannot be opened.
std::string DescribeNotPlaceableFile(const std::string& path);

}  // namespace host
