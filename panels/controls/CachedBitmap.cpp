/*
 * Holds a picture view's bitmap and draws it at the frame's origin (shrunk to fit) or centred.
 * Also provides the preview background's grey level and the failed-preview drawing.
 */
#include "panels/controls/CachedBitmap.h"

#include "host/services/pictures/ImportPreviews.h"
#include "host/ui/drawing/IGraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vl {

// How far a bitmap's side may exceed the frame's and still count as fitting.
static constexpr PMReal kFitTolerance = 1e-8;

void CachedBitmap::Replace(host::RGBRaster raster)
{
    Free();
    // The record is taken after the move, so it describes the raster the object now owns.
    mRaster = std::move(raster);
    mRecord = mRaster.GetImageRecord();
}

void CachedBitmap::Free()
{
    mRaster = host::RGBRaster();
    mRecord = ImageRecord();
}

ErrorCode CachedBitmap::BuildPreview(const IDFile& file, int32 width, int32 height, uchar grey)
{
    host::RGBRaster preview;
    std::string error;
    // On failure the function returns before Replace, so the old bitmap and cached file stay. The
    // error text is discarded.
    if (host::DrawImportPreview(file, width, height, grey, preview, error) != kSuccess) {
        return kFailure;
    }
    Replace(std::move(preview));
    mFile = file;
    return kSuccess;
}

void CachedBitmap::DrawAtOrigin(IGraphicsPort* port, const PMRect& frame) const
{
    if (!HasBitmap()) {
        return;
    }
    const PMReal width = GetWidth();
    const PMReal height = GetHeight();
    const bool fits =
        width <= frame.Width() + kFitTolerance && height <= frame.Height() + kFitTolerance;
    // For example, a 200 × 100 bitmap in a 100 × 100 frame does not fit: scale = min(0.5, 1) =
    // 0.5, so it is drawn 100 × 50.
    const PMReal scale = fits ? 1.0 : std::min(frame.Width() / width, frame.Height() / height);
    port->SaveState();
    port->Translate(frame.Left(), frame.Top());
    port->Scale(scale, scale);
    port->DrawImage(mRecord);
    port->RestoreState();
}

void CachedBitmap::DrawCentred(IGraphicsPort* port, const PMRect& frame) const
{
    if (!HasBitmap()) {
        return;
    }
    port->SaveState();
    // For example, a 40 × 20 bitmap in a frame centred at (50, 50) is translated to (30, 40).
    port->Translate(frame.GetHCenter() - GetWidth() / 2.0, frame.GetVCenter() - GetHeight() / 2.0);
    port->DrawImage(mRecord);
    port->RestoreState();
}

uchar GreyLevelOf(const RGBColor& color)
{
    // For example, (1, 0.5, 0) gives 1.5 × 255 ÷ 3 = 127.5, and adding 0.5 then flooring gives
    // 128.
    const PMReal level = std::floor((color.mRed + color.mGreen + color.mBlue) * 255.0 / 3.0 + 0.5);
    return static_cast<uchar>(std::clamp(level, 0.0, 255.0));
}

void DrawFailedPreview(IGraphicsPort* port, const PMRect& frame, const RGBColor& background)
{
    port->SetColor(background);
    port->FillRect(frame);
    port->SetColor(RGBColor{1.0, 0.0, 0.0});
    port->SetLineWidth(2.0);
    port->DrawLine(PMPoint(frame.Left() + 2, frame.Bottom() - 2),
                   PMPoint(frame.Right() - 2, frame.Top() + 2));
}

}  // namespace vl
