#pragma once

#include "host/core/base/Types.h"

#include <string>

// Small image files that tests and scripts write for themselves (no binary fixtures). Each
// answers false when the file cannot be written.
namespace host {

enum class TestImageFormat { kPNG, kJPEG, kBMP, kGIF };

// An image of the format, `width` by `height` pixels of one grey (128 unless given; a GIF
// keeps it exactly in its grey palette, a JPEG within a step or two).
bool WriteTestImage(const std::string& path, TestImageFormat format, int32 width, int32 height,
                    uchar grey = 128);
// The bytes of that image in PNG or JPEG (quality 90), for a writer that writes them whole;
// false, `bytes` empty, for the other formats or a size of no pixels.
bool EncodeTestImage(TestImageFormat format, int32 width, int32 height, std::string& bytes,
                     uchar grey = 128);
// A JPEG (quality 90) of `width` by `height` pixels: its left half red (255, 0, 0), its right
// half blue (0, 0, 255), each component moved by a pseudo-random step of up to ±`texture`
// (the same every time), as a photograph has detail for the coder to keep.
bool WriteTestTwoColourJPEG(const std::string& path, int32 width, int32 height, int32 texture = 0);
// A TIFF image of `width` by `height` pixels; with `pixelsPerInch` above 0 it says that
// resolution (in inches), else it gives none. False when libtiff could not write every byte.
bool WriteTestTIFF(const std::string& path, int32 width, int32 height, PMReal pixelsPerInch);
// The bytes of that TIFF image, encoded in memory for a writer that writes them whole; false,
// with libtiff's first message about the file `name` (the one the user knows) in `problem`, when
// libtiff cannot encode it.
bool EncodeTestTIFF(int32 width, int32 height, PMReal pixelsPerInch, const std::string& name,
                    std::string& bytes, std::string& problem);

}  // namespace host
