#pragma once

#include <string>

namespace TF {
class ImageFileField;
}

// Why an image file of a record cannot be placed into its frame, told before anything is
// placed: the data names a file that is in none of the image folders (the image record kept
// no path for it), or a file the host's place command would refuse (no image reader takes its
// first bytes or header). A damaged file is described in the words the host's image decoder
// uses for it, the words `decode-image` prints. A file is looked at by its first bytes and
// header only (as the place command looks at it); only a refused one is decoded.

// Empty when the file can be placed; else the reason, naming the record and the file:
// "the record //Shop/A-2 names the image file \"a-2.png\", which is in none of the image
// folders".
std::string DescribeImageFileProblem(const TF::ImageFileField& image);

// Writes the reason to the trace log as a warning of placing, followed by what became of the
// frame ("its frame shows no image", when the clean-up after writing deletes or empties it).
void TraceImageNotPlaced(const std::string& problem, const char* consequence);
