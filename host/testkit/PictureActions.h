#pragma once

#include "host/core/base/Types.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/services/pictures/SnapshotParameters.h"

#include <string>
#include <vector>

class IDocument;

namespace host {

class TestHost;

// What tests and the runner do with the picture services, each as one call into the host:
// decode an image file, snapshot a spread, read back the wait cursor and the snapshots'
// parameters. Pixels are read with DecodedImage::PixelAt and RGBRaster::PixelAt, and written
// for a person to look at with WriteRasterToPNG (RGBRaster.h).
namespace PictureActions {

ErrorCode DecodeFile(TestHost& host, const std::string& posixPath, DecodedImage& image,
                     std::string& error);

// The spread (index from 0) of the document snapshotted the way the plug-in's template preview
// does it: SnapshotUtilsEx(spread, scale, scale, resolution, resolution, bleed 0, colour space
// family 1, 0, 0), drawn with (0x1A00, 1, 7.0, 1, 3, no idle timer, no options, 0). kFailure
// with `error` when there is no such spread or the snapshot yields no image.
ErrorCode SnapshotSpread(TestHost& host, IDocument* document, int32 spreadIndex, PMReal scale,
                         PMReal resolution, RGBRaster& raster, std::string& error);

// The session's record (IPictureServiceLog).
std::vector<SnapshotParameters> GetSnapshots(TestHost& host);
int32 GetWaitCursorShowCount(TestHost& host);
// While on, every snapshot drawn yields no image (IPictureServiceLog::SetSnapshotsYieldNoImage).
void SetSnapshotsYieldNoImage(TestHost& host, bool noImage);
bool IsWaitCursorShown(TestHost& host);

// One line:
//     snapshot #12 scale 0.5 x 0.5 resolution 36 (min 36) bleed 0 family 1 flags 0x1a00
//     greek below 7 transparency 3 -> 153 x 198
std::string DescribeSnapshot(const SnapshotParameters& parameters);

}  // namespace PictureActions

}  // namespace host
