#include "runner/ScriptRunner.h"

#include "host/document/graphics/ImageFormat.h"
#include "host/testkit/PictureActions.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptWords.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <ostream>

namespace vlhost {

namespace PictureActions = host::PictureActions;

// A snapshot's resolution: at 72 pixels per inch, scale 1 is a pixel a point.
static constexpr PMReal kSnapshotResolution = 72.0;

// decode-image PATH...: the image file decoded, its format and size printed.
bool ScriptRunner::RunDecodeImage(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (words.empty()) {
        problem = "give the image file";
        return false;
    }
    const std::string path = line.RestOf(0);
    host::DecodedImage image;
    if (PictureActions::DecodeFile(mHost, PathOf(path), image, problem) != kSuccess) {
        return false;
    }
    mOut << "\"" << path << "\": " << host::ImageFormatName(image.mFormat) << " " << image.mWidth
         << " x " << image.mHeight << "\n";
    return true;
}

// snapshot SPREAD SCALE PATH...: the spread drawn at the scale into a PNG file.
bool ScriptRunner::RunSnapshot(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    int32 spread = 0;
    PMReal scale = 0.0;
    if (words.size() < 3 || !ReadCount(words[0], spread, problem) ||
        !ReadNumber(words[1], scale, problem)) {
        problem = problem.empty() ? "give the spread, the scale and the PNG file" : problem;
        return false;
    }
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    host::RGBRaster raster;
    if (PictureActions::SnapshotSpread(mHost, document, spread - 1, scale, kSnapshotResolution,
                                       raster, problem) != kSuccess ||
        host::WriteRasterToPNG(raster, WritePathOf(line.RestOf(2)), problem) != kSuccess) {
        return false;
    }
    mOut << "snapshot of spread " << spread << ": " << raster.mWidth << " x " << raster.mHeight
         << " pixels\n";
    return true;
}

}  // namespace vlhost
