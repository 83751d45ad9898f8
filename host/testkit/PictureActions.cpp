/*
 * Wraps the picture services for tests: decoding an image file, snapshotting one spread, and
 * reading or steering the session's IPictureServiceLog. Decoding and snapshotting each run inside
 * one TestHost::Call and report problems through an ErrorCode and an error string, not through the
 * failure sink. When a snapshot yields no image, DescribeSnapshotSize checks whether the pixel
 * size is the cause and names the largest scale that still fits.
 */
#include "host/testkit/PictureActions.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/IPictureServiceLog.h"
#include "host/services/pictures/SnapshotUtilsEx.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace host {

namespace PictureActions {

ErrorCode DecodeFile(TestHost& host, const std::string& posixPath, DecodedImage& image,
                     std::string& error)
{
    // The POSIX path is turned into an IDFile inside the call, so the whole decode runs within the
    // host.
    return host.Call(
        [&] { return DecodeImageFile(IDFile::FromPOSIXPath(posixPath), image, error); });
}

// Why a spread of `area` (points) drawn at `scale` and `resolution` makes no image, when its
// size is the cause: the size it would have and the largest scale (two decimals) that works.
// Empty when the size is not the cause.
static std::string DescribeSnapshotSize(const PMRect& area, PMReal scale, PMReal resolution)
{
    // The negated comparison catches a NaN scale as well as 0 and negatives.
    if (!(scale > 0.0)) {
        return "the scale must be above 0, not " + FormatCoordinate(scale);
    }
    // Resolution is in pixels per inch and a point is 1/72 inch, so at resolution 144 one point is
    // 2 pixels.
    const PMReal pixelsPerPoint = resolution / 72.0;
    const auto pixels = [&](PMReal points, PMReal at) {
        // The small epsilon stops a product such as 612.0000001 from rounding up to 613: 612
        // points at 1 pixel per point and scale 1 gives 612.
        return static_cast<uint64>(std::ceil(points * pixelsPerPoint * at - 1e-6));
    };
    const auto fits = [&](PMReal at) {
        const PMReal w = area.Width() * pixelsPerPoint * at;
        const PMReal h = area.Height() * pixelsPerPoint * at;
        return w <= kMaxImageSide && h <= kMaxImageSide &&
               IsDecodableImageSize(pixels(area.Width(), at), pixels(area.Height(), at));
    };
    // An empty area never puts the blame on the size.
    if (area.IsEmpty() || fits(scale)) {
        return std::string();
    }
    // The largest scale by each limit, then lowered by hundredths until the image fits.
    const PMReal w = area.Width() * pixelsPerPoint;
    const PMReal h = area.Height() * pixelsPerPoint;
    // Width and height limit the scale in proportion, but the byte count grows with the square of
    // the scale, hence the square root of the byte limit over 4 bytes a pixel over the pixel area
    // at scale 1.
    PMReal largest =
        std::min({PMReal(kMaxImageSide) / w, PMReal(kMaxImageSide) / h,
                  std::sqrt(static_cast<double>(kMaxDecodedImageBytes) / 4.0 / (w * h))});
    // Floored to hundredths, so 1.237 becomes 1.23, then lowered by 0.01 while the rounded-up
    // pixel counts still fail the checks.
    largest = std::floor(largest * 100.0) / 100.0;
    while (largest > 0.0 && !fits(largest)) {
        largest -= 0.01;
    }
    std::ostringstream size;
    size << "at scale " << FormatCoordinate(scale) << " the image would be "
         << pixels(area.Width(), scale) << " x " << pixels(area.Height(), scale)
         << " pixels, more than an image may have (" << kMaxImageSide << " pixels a side, "
         << (kMaxDecodedImageBytes >> 20) << " MiB at 4 bytes a pixel); the largest scale that "
         << "works is " << FormatCoordinate(largest);
    return size.str();
}

ErrorCode SnapshotSpread(TestHost& host, IDocument* document, int32 spreadIndex, PMReal scale,
                         PMReal resolution, RGBRaster& raster, std::string& error)
{
    // Cleared first, so a failed snapshot leaves no earlier raster behind.
    raster = RGBRaster();
    return host.Call([&] {
        InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
        const UID spread = spreads ? spreads->GetNthSpreadUID(spreadIndex) : kInvalidUID;
        if (!spread.IsValid()) {
            // The message counts spreads from 1, as DescribeLayout does.
            error = "no spread " + std::to_string(spreadIndex + 1);
            return kFailure;
        }
        SnapshotUtilsEx snapshot(UIDRef(::GetDataBase(document), spread), scale, scale, resolution,
                                 resolution, 0.0, 1, kFalse, kFalse);
        if (snapshot.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0) != kSuccess ||
            !snapshot.GetImage()) {
            InterfacePtr<ISpread> drawn(UIDRef(::GetDataBase(document), spread), UseDefaultIID());
            // The size explanation needs the spread's page bounds; without ISpread, or when the
            // size is not the cause, the generic message is used.
            const std::string size =
                drawn ? DescribeSnapshotSize(drawn->GetPagesBounds(TransformSpace()), scale,
                                             resolution)
                      : std::string();
            error = size.empty() ? "the snapshot yields no image" : size;
            return kFailure;
        }
        raster = snapshot.GetRaster();
        return kSuccess;
    });
}

static InterfacePtr<IPictureServiceLog> QueryLog(TestHost& host)
{
    // The accessors below answer an empty list, 0 or false, or do nothing, when the session has no
    // log.
    return InterfacePtr<IPictureServiceLog>(host.GetSession(), UseDefaultIID());
}

std::vector<SnapshotParameters> GetSnapshots(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log ? log->GetSnapshots() : std::vector<SnapshotParameters>();
}

int32 GetWaitCursorShowCount(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log ? log->GetWaitCursorShowCount() : 0;
}

void SetSnapshotsYieldNoImage(TestHost& host, bool noImage)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    if (log) {
        log->SetSnapshotsYieldNoImage(noImage ? kTrue : kFalse);
    }
}

bool IsWaitCursorShown(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log && log->IsWaitCursorShown();
}

std::string DescribeSnapshot(const SnapshotParameters& parameters)
{
    std::ostringstream out;
    // The flags print in hexadecimal, and std::dec switches back so that the later numbers stay
    // decimal.
    out << "snapshot #" << parameters.mItem.Get() << " scale "
        << FormatCoordinate(parameters.mXScale) << " x " << FormatCoordinate(parameters.mYScale)
        << " resolution " << FormatCoordinate(parameters.mDesiredResolution) << " (min "
        << FormatCoordinate(parameters.mMinResolution) << ") bleed "
        << FormatCoordinate(parameters.mBleed) << " family " << parameters.mColorSpaceFamily
        << " flags 0x" << std::hex << parameters.mDrawFlags << std::dec << " greek below "
        << FormatCoordinate(parameters.mGreekBelow) << " transparency "
        << parameters.mTransparencyQuality << " -> " << parameters.mWidth << " x "
        << parameters.mHeight;
    return out.str();
}

}  // namespace PictureActions

}  // namespace host
