#pragma once

#include "host/core/database/UIDRef.h"
#include "host/services/pictures/SnapshotUtilsEx.h"
#include "host/ui/widgets/DVControlView.h"
#include "panels/controls/CachedBitmap.h"

#include <memory>

class IGraphicsPort;

// The view of an owner-drawn widget that shows a preview of a template document (implementation
// kCvlTmplPreviewImgControlViewImpl, on kVLTmplPreviewImgWidgetBoss): the file is the widget's
// file data (IWidgetFileData). The preview is made once per file and drawn from the cache until
// the widget shows another file: first by an import-preview provider at the frame's size; when
// none can read the file, as a snapshot of the template's first spread at half size (the
// template opened without a window and closed again; one the user has open is left open).
// When neither works the view shows a failed preview (colour 3 of the interface colours, a red
// diagonal), keeps what it cached and tries again at the next draw. A preview is drawn at the
// frame's origin, shrunk to fit but never enlarged, over colour 0; the empty file (nothing
// shown yet) shows colour 0 only.
// Without a graphics port or without file data nothing is drawn.
class CvlTmplPreviewImgControlView final : public DVControlView {
public:
    explicit CvlTmplPreviewImgControlView(IPMUnknown* boss) : DVControlView(boss) {}

    void Draw(IPMUnknown* viewPort) override;

private:
    void DrawContent(IGraphicsPort* port);
    // The snapshot of the template's first spread becomes the cached preview of the file;
    // false when the template cannot be opened, has no spread or its snapshot yields no image.
    // A template the user has open is snapshotted as it is and left open; any other is opened
    // without a window and closed again.
    bool CacheTemplateSnapshot(const IDFile& file);
    bool CacheClosedTemplateSnapshot(const IDFile& file);
    bool CacheFirstSpreadSnapshot(const UIDRef& document);

    vl::CachedBitmap mCache;
    // Lives only while a snapshot is taken: deleted once its image is copied or it made none.
    std::unique_ptr<SnapshotUtilsEx> mSnapshot;
};
