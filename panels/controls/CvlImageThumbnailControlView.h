#pragma once

#include "host/services/pictures/ThumbnailCache.h"
#include "host/ui/widgets/DVControlView.h"
#include "panels/controls/CachedBitmap.h"

#include <string>

class IGraphicsPort;

// The view of an owner-drawn widget that shows a thumbnail of an image file (implementation
// kCvlImageThumbnailControlViewImpl, on kVLImageThumbnailWidgetBoss): the widget's text is the
// file's path. Every draw fills the frame with the widget's background first. Ordinary image
// files are shown scaled to fit the frame (enlarged too) and centred; a JPEG is decoded at the
// reduced scale the frame needs. What a file renders to is kept in the session's thumbnail cache
// (IThumbnailCache on the utils boss) for that frame size and background, so that a redraw
// decodes nothing until the file's modification time or size changes (a file that cannot be
// decoded is remembered too). EPS, PDF, PSD and AI files (by their extension, in any case) show
// the preview an import-preview provider draws at the frame's size, cached for that file until
// another file is drawn; without a provider that can read the file the view shows a failed
// preview (colour 3 of the interface colours, a red diagonal) and tries again at the next draw. An empty text,
// a text that is no absolute POSIX path or a file that cannot be decoded shows the background
// only. Without a graphics port nothing is drawn.
class CvlImageThumbnailControlView final : public DVControlView {
public:
    explicit CvlImageThumbnailControlView(IPMUnknown* boss) : DVControlView(boss) {}

    void Draw(IPMUnknown* viewPort) override;

private:
    void DrawContent(IGraphicsPort* port);
    void DrawImageFile(IGraphicsPort* port, const std::string& path, const PMRect& frame,
                       const RGBColor& background);
    void DrawPreviewFile(IGraphicsPort* port, const IDFile& file, const PMRect& frame);
    // The slot's file decoded and rendered to its box; an empty raster when it cannot be.
    static host::RGBRaster RenderThumbnail(const host::ThumbnailSlot& slot);

    vl::CachedBitmap mCache;
};
