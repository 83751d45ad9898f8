/*
 * Makes a snapshot's raster. GetRasterSize turns the item's area, bleed, scales and resolution
 * into a size in pixels. Draw stores its arguments, draws through RenderLayout into the snapshot's
 * own RGBRaster and lends that as an image record. Every Draw, whether it succeeds or not, appends
 * the parameters to the session's IPictureServiceLog when there is one, and that log's switch can
 * make Draw fail without drawing.
 */
#include "host/services/pictures/SnapshotUtilsEx.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/IPictureServiceLog.h"
#include "host/services/pictures/LayoutRendering.h"

#include <cmath>

namespace {

using namespace host;

// Resolutions are per inch, while pasteboard lengths are in points.
constexpr PMReal kPointsPerInch = 72.0;
// Sides within this of a whole number of pixels are not rounded up to the next one.
constexpr PMReal kPixelTolerance = 1e-6;

// The pasteboard area a snapshot shows: a spread's pages, or a page item's bounds.
PMRect AreaOf(const UIDRef& item)
{
    // A spread uses its pages' bounds, which leaves out the pasteboard around them; any other item
    // uses its own pasteboard bounds.
    InterfacePtr<ISpread> spread(item, UseDefaultIID());
    if (spread) {
        return spread->GetPagesBounds(TransformSpace());
    }
    return GetPasteboardBounds(item);
}

bool PixelsFor(PMReal points, PMReal pixelsPerPoint, int32& pixels)
{
    const PMReal exact = points * pixelsPerPoint;
    // The negated test also refuses NaN, and a zero or negative scale or side gives a product that
    // is not positive.
    if (!(exact > 0.0) || exact > kMaxImageSide) {
        return false;
    }
    // With 0.5 pixels a point, 306 pt gives exactly 153 pixels and 306.2 pt gives 153.1, which
    // rounds up to 154; a product only a hair above 153 from rounding stays 153.
    pixels = static_cast<int32>(std::ceil(exact - kPixelTolerance));
    // A tiny positive product still gives one pixel.
    pixels = pixels < 1 ? 1 : pixels;
    return true;
}

}  // namespace

SnapshotUtilsEx::SnapshotUtilsEx(const UIDRef& item, PMReal xScale, PMReal yScale,
                                 PMReal desiredResolution, PMReal minResolution, PMReal bleed,
                                 int32 colorSpaceFamily, bool16 firstFlag, bool16 secondFlag)
    : mItem(item)
{
    mParameters.mItem = item.GetUID();
    mParameters.mXScale = xScale;
    mParameters.mYScale = yScale;
    mParameters.mDesiredResolution = desiredResolution;
    mParameters.mMinResolution = minResolution;
    mParameters.mBleed = bleed;
    mParameters.mColorSpaceFamily = colorSpaceFamily;
    mParameters.mFirstFlag = firstFlag;
    mParameters.mSecondFlag = secondFlag;
}

SnapshotUtilsEx::~SnapshotUtilsEx() = default;

bool SnapshotUtilsEx::GetRasterSize(int32& width, int32& height) const
{
    // The minimum resolution acts as a floor under the desired one.
    const PMReal resolution = mParameters.mDesiredResolution < mParameters.mMinResolution
                                  ? mParameters.mMinResolution
                                  : mParameters.mDesiredResolution;
    PMRect area = AreaOf(mItem);
    const PMReal bleed = mParameters.mBleed;
    area = PMRect(area.Left() - bleed, area.Top() - bleed, area.Right() + bleed,
                  area.Bottom() + bleed);
    // Width and height each use their own scale, and the decoding limits are applied to the whole
    // raster as well.
    return resolution > 0.0 && !area.IsEmpty() &&
           PixelsFor(area.Width(), mParameters.mXScale * resolution / kPointsPerInch, width) &&
           PixelsFor(area.Height(), mParameters.mYScale * resolution / kPointsPerInch, height) &&
           IsDecodableImageSize(static_cast<uint64>(width), static_cast<uint64>(height));
}

ErrorCode SnapshotUtilsEx::Draw(int32 drawFlags, bool16 fullResolutionGraphics, PMReal greekBelow,
                                bool16 antiAliased, int32 transparencyQuality, IdleTimer* idleTimer,
                                const OptionMap& options, int32 lastArgument)
{
    mParameters.mDrawFlags = drawFlags;
    mParameters.mFullResolutionGraphics = fullResolutionGraphics;
    mParameters.mGreekBelow = greekBelow;
    mParameters.mAntiAliased = antiAliased;
    mParameters.mTransparencyQuality = transparencyQuality;
    mParameters.mHadIdleTimer = idleTimer != nullptr;
    mParameters.mOptionCount = static_cast<int32>(options.size());
    mParameters.mLastArgument = lastArgument;
    // State is reset before drawing, so a failed Draw leaves GetImage null and records a 0 × 0
    // raster.
    mParameters.mWidth = 0;
    mParameters.mHeight = 0;
    mDrawn = false;
    mRaster = RGBRaster();

    const ISession* session = GetExecutionContextSession();
    InterfacePtr<IPictureServiceLog> log(session, UseDefaultIID());
    const bool yieldsNoImage = log && log->SnapshotsYieldNoImage();
    LayoutRaster raster;
    std::string error;
    ErrorCode drawn = kFailure;
    if (!yieldsNoImage && GetRasterSize(raster.mWidth, raster.mHeight)) {
        const PMReal bleed = mParameters.mBleed;
        // The area is worked out the same way GetRasterSize does, so the pixel size and the area
        // drawn into it agree.
        const PMRect pages = AreaOf(mItem);
        raster.mArea = PMRect(pages.Left() - bleed, pages.Top() - bleed, pages.Right() + bleed,
                              pages.Bottom() + bleed);
        raster.mGreekBelow = greekBelow;
        drawn = RenderLayout(mItem, raster, mRaster, error);
    }
    if (drawn == kSuccess) {
        mParameters.mWidth = mRaster.mWidth;
        mParameters.mHeight = mRaster.mHeight;
        // The record points into mRaster's pixels and stays valid only while mRaster is not
        // replaced, that is, until the next Draw.
        mImage = mRaster.GetImageRecord();
        mDrawn = true;
    }
    if (log) {
        log->RecordSnapshot(mParameters);
    }
    return drawn;
}

const ImageRecord* SnapshotUtilsEx::GetImage() const
{
    return mDrawn ? &mImage : nullptr;
}
