#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/services/pictures/SnapshotParameters.h"
#include "host/ui/drawing/ImageRecord.h"

#include <map>
#include <string>

class IdleTimer;

// A snapshot of a spread or a page item: a raster of what the layout shows there, made with
// cairo, the same for the same layout on every run. The raster covers the item's pasteboard
// bounds (a spread's: its pages') grown by `bleed` points on every side, at
//     pixels per point = scale × resolution ÷ 72
// where the resolution is the desired one, raised to the minimum when below it; each side is
// rounded up to whole pixels. So a 612 × 792 pt page at scale 0.5 and resolution 36 gives
// 153 × 198 pixels.
//
// Drawn, back to front: white over the whole raster; per visible layer, its page items in
// z-order: a frame's or rectangle's fill (its fill swatch), the placed image of a graphic frame
// (its linked file decoded and scaled to the placed item's bounds, clipped to the frame; light
// grey when the file cannot be decoded), the text of a text frame's story (each character at
// its composed place, in DejaVu Sans at its point size; text smaller than `greekBelow` pixels
// is drawn as grey bars), then the stroke (its stroke swatch and weight). Opacity below 100 %
// fades the item. Groups draw their items. The raster is 24-bit RGB.
//
// Draw records its parameters and the raster's size in the session's IPictureServiceLog.
// The colour-space family, the draw flags, the idle timer and the options are recorded only:
// the raster is always device RGB, drawn at once.
class SnapshotUtilsEx {
public:
    using OptionMap = std::map<std::string, std::string>;

    SnapshotUtilsEx(const UIDRef& item, PMReal xScale, PMReal yScale, PMReal desiredResolution,
                    PMReal minResolution, PMReal bleed, int32 colorSpaceFamily, bool16 firstFlag,
                    bool16 secondFlag);
    virtual ~SnapshotUtilsEx();
    SnapshotUtilsEx(const SnapshotUtilsEx&) = delete;
    SnapshotUtilsEx& operator=(const SnapshotUtilsEx&) = delete;

    // Draws the snapshot, replacing any raster made before. kFailure (no image) for an item
    // that is gone or has no extent, a scale or resolution that is not positive, a raster
    // above the decoding limits (DecodedImage.h), or while the test face's switch says so
    // (IPictureServiceLog::SetSnapshotsYieldNoImage).
    [[nodiscard]] ErrorCode Draw(int32 drawFlags, bool16 fullResolutionGraphics, PMReal greekBelow,
                                 bool16 antiAliased, int32 transparencyQuality,
                                 IdleTimer* idleTimer, const OptionMap& options,
                                 int32 lastArgument);

    // The image Draw made (24-bit RGB, its pixels owned by the snapshot), or null before a
    // successful Draw.
    const ImageRecord* GetImage() const;
    const host::RGBRaster& GetRaster() const { return mRaster; }
    // The raster's size for the item, in pixels; false when it cannot be made.
    bool GetRasterSize(int32& width, int32& height) const;

private:
    host::SnapshotParameters mParameters;
    UIDRef mItem;
    host::RGBRaster mRaster;
    ImageRecord mImage;
    bool mDrawn = false;
};
