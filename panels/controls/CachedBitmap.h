#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"
#include "host/core/geometry/PMRect.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/ui/drawing/ImageRecord.h"
#include "host/ui/drawing/RGBColor.h"

class IGraphicsPort;

namespace vl {

// The bitmap a picture view keeps between draws (owned by the view, one per view): an image
// record over pixels of its own (24-bit RGB, kRGB24PixelFormat, rows of width × 3 bytes) and
// the file whose preview it holds. Replacing the bitmap frees the old one first. Without a
// bitmap the draw operations draw nothing; the empty file means "no preview cached".
class CachedBitmap {
public:
    bool HasBitmap() const { return !mRaster.mPixels.empty(); }
    int32 GetWidth() const { return mRaster.mWidth; }
    int32 GetHeight() const { return mRaster.mHeight; }
    const ImageRecord& GetImageRecord() const { return mRecord; }

    // The file whose preview the bitmap holds; empty when it holds none.
    const IDFile& GetFile() const { return mFile; }
    void SetFile(const IDFile& file) { mFile = file; }
    void ForgetFile() { mFile = IDFile(); }

    // The raster (packed 24-bit RGB rows) becomes the bitmap.
    void Replace(host::RGBRaster raster);
    void Free();

    // The preview of `file` at `width` × `height` from the first import-preview provider that
    // can read it (host::DrawImportPreview: every provider judges the file's stream from its
    // start), over a background of `grey`, with the wait cursor shown while it is drawn. On
    // success it becomes the bitmap and `file` the cached file; on failure (the file cannot be
    // opened, no provider can read it) nothing changes.
    [[nodiscard]] ErrorCode BuildPreview(const IDFile& file, int32 width, int32 height, uchar grey);

    // Draws the bitmap with its top-left at the frame's origin: at scale 1 when it fits in the
    // frame (each side within the frame's plus 1e-8), otherwise shrunk by the smaller of the
    // frame's side ratios, so a preview is never enlarged.
    void DrawAtOrigin(IGraphicsPort* port, const PMRect& frame) const;
    // Draws the bitmap at scale 1 centred in the frame.
    void DrawCentred(IGraphicsPort* port, const PMRect& frame) const;

private:
    host::RGBRaster mRaster;
    ImageRecord mRecord;
    IDFile mFile;
};

// The colours of the session's interface colour table that previews show: behind a preview,
// and behind a failed one.
constexpr int32 kPreviewBackgroundColorIndex = 0;
constexpr int32 kFailedPreviewColorIndex = 3;

// The grey level of a colour as the preview background: round((r + g + b) × 255 ÷ 3), halves
// rounded up, kept within 0 to 255.
uchar GreyLevelOf(const RGBColor& color);

// What a failed preview shows: the frame filled with `background` and a red line 2 points wide
// from (left + 2, bottom − 2) to (right − 2, top + 2).
void DrawFailedPreview(IGraphicsPort* port, const PMRect& frame, const RGBColor& background);

}  // namespace vl
