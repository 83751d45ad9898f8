/*
 * Draws a template preview widget. When the widget's file differs from the one in mCache,
 * DrawContent first asks the cache to build an import preview at the frame's pixel size over the
 * preview background's grey level. Only if that fails does it fall back to CacheTemplateSnapshot.
 * That path takes the template from the open document or opens it without a window, renders its
 * first spread with SnapshotUtilsEx, copies the image into a packed RGB raster for the cache, and
 * then records the file. After any success the frame is filled with the preview background and the
 * cached bitmap is drawn at its origin.
 */
#include "panels/controls/CvlTmplPreviewImgControlView.h"

#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/IDocumentUtils.h"
#include "host/document/layout/ISpreadList.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "panels/controls/SavedStateDrawing.h"
#include "panels/controls/WidgetBackground.h"
#include "resources/VLID.h"

#include <algorithm>
#include <cstring>
#include <string>

// How a template's first spread is snapshotted when no import-preview provider can draw it.
static constexpr PMReal kSnapshotScale = 0.5;
// Used for both the horizontal and the vertical resolution of the snapshot.
static constexpr PMReal kSnapshotResolution = 36.0;
static constexpr PMReal kSnapshotBleed = 0.0;
static constexpr int32 kSnapshotColorSpaceFamily = 1;
static constexpr int32 kSnapshotDrawFlags = 0x1A00;
static constexpr PMReal kSnapshotGreekBelow = 7.0;
static constexpr int32 kSnapshotTransparencyQuality = 3;
// The byte a snapshot's copy is filled with before its pixels are copied over it.
static constexpr uchar kSnapshotFillByte = 0xFF;

// The snapshot's image as packed RGB rows: each row of the copy first filled, then as much of
// the image's row as fits copied over it.
static host::RGBRaster copySnapshotImage(const ImageRecord& image)
{
    // The raster's row length comes from its own packed-RGB RowBytes, which can differ from the
    // image's padded mRowBytes.
    host::RGBRaster raster;
    raster.mWidth = image.Width();
    raster.mHeight = image.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(raster.RowBytes());
    // Filling the whole buffer first means any part of a row the source cannot supply keeps the
    // fill byte.
    raster.mPixels.assign(rowBytes * raster.mHeight, kSnapshotFillByte);
    // Example: with 300 raster bytes per row, a source mRowBytes of 320 copies 300 bytes per row,
    // and 240 copies 240 bytes, leaving the last 60 filled. A negative mRowBytes copies nothing.
    const std::size_t copied =
        std::min(rowBytes, static_cast<std::size_t>(std::max(image.mRowBytes, 0)));
    // A null pixel pointer skips every row, so the raster keeps the image's size but holds fill
    // bytes only.
    for (int32 y = 0; y < raster.mHeight && image.mPixels; ++y) {
        std::memcpy(raster.mPixels.data() + y * rowBytes,
                    image.mPixels + static_cast<std::size_t>(y) * image.mRowBytes, copied);
    }
    return raster;
}

void CvlTmplPreviewImgControlView::Draw(IPMUnknown* viewPort)
{
    vl::DrawInSavedState(viewPort, this, [this](IGraphicsPort* port) { DrawContent(port); });
}

void CvlTmplPreviewImgControlView::DrawContent(IGraphicsPort* port)
{
    const RGBColor previewBackground = vl::GetInterfaceColor(vl::kPreviewBackgroundColorIndex);
    const RGBColor failedBackground = vl::GetInterfaceColor(vl::kFailedPreviewColorIndex);
    InterfacePtr<IWidgetFileData> fileData(this, UseDefaultIID());
    if (!fileData) {
        return;
    }
    const IDFile file = fileData->GetIDFile();
    const PMRect frame = vl::GetWidgetDrawingFrame(this);
    // Short-circuits: a file that matches the cache skips straight to drawing. Otherwise the
    // provider is tried, and the snapshot only when the provider does not succeed. Frame sizes are
    // truncated to whole pixels.
    if (file != mCache.GetFile() &&
        mCache.BuildPreview(file, static_cast<int32>(frame.Width()),
                            static_cast<int32>(frame.Height()),
                            vl::GreyLevelOf(previewBackground)) != kSuccess &&
        !CacheTemplateSnapshot(file)) {
        // The cache keeps its old file, which is not the widget's, so the next draw repeats the
        // attempt.
        vl::DrawFailedPreview(port, frame, failedBackground);
        return;
    }
    // The fill runs before the bitmap, so whatever the bitmap leaves uncovered shows the preview
    // background.
    port->SetColor(previewBackground);
    port->FillRect(frame);
    mCache.DrawAtOrigin(port, frame);
}

// The template when the user has it open already: the preview then takes its snapshot from
// that document and leaves it open.
static UIDRef findOpenDocument(const IDFile& file)
{
    // A missing session, application or document list, or no open document for the file, gives
    // gNull. The caller then opens the file itself.
    const ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDocumentList> documents(application, UseDefaultIID());
    IDocument* open = documents ? documents->FindDoc(file) : nullptr;
    return open ? ::GetUIDRef(open) : UIDRef::gNull;
}

bool CvlTmplPreviewImgControlView::CacheTemplateSnapshot(const IDFile& file)
{
    const UIDRef alreadyOpen = findOpenDocument(file);
    const bool cached = alreadyOpen != UIDRef::gNull ? CacheFirstSpreadSnapshot(alreadyOpen)
                                                     : CacheClosedTemplateSnapshot(file);
    // The file is recorded only on success, so a failed snapshot leaves the cache's file unchanged
    // and the next draw retries.
    if (cached) {
        mCache.SetFile(file);
    }
    return cached;
}

bool CvlTmplPreviewImgControlView::CacheClosedTemplateSnapshot(const IDFile& file)
{
    InterfacePtr<IDocumentUtils> documents(UtilsBoss::QueryUtils<IDocumentUtils>());
    UIDRef document;
    std::string error;
    // A template that cannot be opened gives false, which leads DrawContent to the failed preview.
    if (!documents || documents->OpenDocumentWithoutWindow(file, document, error) != kSuccess) {
        return false;
    }
    const bool cached = CacheFirstSpreadSnapshot(document);
    // Closed whether or not the snapshot worked; its image has already been copied into the cache,
    // so the close result is not needed.
    static_cast<void>(documents->CloseDocument(document));
    return cached;
}

bool CvlTmplPreviewImgControlView::CacheFirstSpreadSnapshot(const UIDRef& document)
{
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    // A document without spreads cannot be snapshotted.
    if (!spreads || spreads->GetSpreadCount() == 0) {
        return false;
    }
    const UIDRef spread(document.GetDataBase(), spreads->GetNthSpreadUID(0));
    // Deletes any earlier snapshot object before the new one is constructed, so two never exist at
    // once.
    mSnapshot.reset();
    mSnapshot = std::make_unique<SnapshotUtilsEx>(
        spread, kSnapshotScale, kSnapshotScale, kSnapshotResolution, kSnapshotResolution,
        kSnapshotBleed, kSnapshotColorSpaceFamily, /*firstFlag=*/kFalse, /*secondFlag=*/kFalse);
    // The draw's result is ignored; success is judged only by whether GetImage yields an image.
    static_cast<void>(mSnapshot->Draw(kSnapshotDrawFlags, /*fullResolutionGraphics=*/kTrue,
                                      kSnapshotGreekBelow, /*antiAliased=*/kTrue,
                                      kSnapshotTransparencyQuality, /*idleTimer=*/nullptr,
                                      SnapshotUtilsEx::OptionMap(), /*lastArgument=*/0));
    // The image belongs to mSnapshot, so it must be copied into the cache before the reset below
    // frees it.
    const ImageRecord* image = mSnapshot->GetImage();
    const bool madeImage = image != nullptr;
    if (madeImage) {
        mCache.Replace(copySnapshotImage(*image));
    }
    mSnapshot.reset();
    return madeImage;
}

CREATE_PMINTERFACE(CvlTmplPreviewImgControlView, kCvlTmplPreviewImgControlViewImpl);
