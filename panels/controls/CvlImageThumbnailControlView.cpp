#include "panels/controls/CvlImageThumbnailControlView.h"

#include "common/VLFactoryList.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/IThumbnailCache.h"
#include "host/services/pictures/ImageRendering.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/controls/SavedStateDrawing.h"
#include "panels/controls/ThumbnailImageFile.h"
#include "panels/controls/WidgetBackground.h"
#include "resources/VLID.h"

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The extensions of the files an import-preview provider draws, compared ignoring case.
static constexpr const char* kPreviewExtensions[] = {".eps", ".pdf", ".psd", ".ai"};

// The absolute POSIX path a widget's text names; false for any other text (a bare file name, a
// relative path): only the background shows then. A relative path is never cut down to its
// part from the first "/" on, which would name another file than the text does.
static bool findImagePath(const std::string& text, std::string& path)
{
    path = IDFile::FromPOSIXPath(text).GetPOSIXPath();
    return !path.empty() && path.front() == '/';
}

static bool endsWithIgnoringCase(const std::string& text, const std::string& ending)
{
    if (ending.size() > text.size()) {
        return false;
    }
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

static bool takesPreviewPath(const std::string& path)
{
    return std::any_of(
        std::begin(kPreviewExtensions), std::end(kPreviewExtensions),
        [&](const char* extension) { return endsWithIgnoringCase(path, extension); });
}

// Said once for each file as it is on the disk: the empty thumbnail is kept in the cache like any
// other, so redrawing it says nothing more until the file changes.
static void reportNoThumbnail(const std::string& path, const std::string& reason)
{
    host::ReportFileProblem("no thumbnail of \"" + path + "\": " + reason);
}

// Packed RGB rows from RGBA rows (the alpha dropped).
static host::RGBRaster rgbFromRGBA(const std::vector<uchar>& rgba, int32 width, int32 height)
{
    host::RGBRaster raster;
    raster.mWidth = width;
    raster.mHeight = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    raster.mPixels.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        raster.mPixels[i * 3] = rgba[i * 4];
        raster.mPixels[i * 3 + 1] = rgba[i * 4 + 1];
        raster.mPixels[i * 3 + 2] = rgba[i * 4 + 2];
    }
    return raster;
}

void CvlImageThumbnailControlView::Draw(IPMUnknown* viewPort)
{
    vl::DrawInSavedState(viewPort, this, [this](IGraphicsPort* port) { DrawContent(port); });
}

void CvlImageThumbnailControlView::DrawContent(IGraphicsPort* port)
{
    const RGBColor background = vl::FillWidgetBackground(port, this);
    InterfacePtr<ITextControlData> textData(this, UseDefaultIID());
    const std::string text = textData ? textData->GetString().GetUTF8String() : std::string();
    std::string path;
    if (text.empty() || !findImagePath(text, path)) {
        return;
    }
    const PMRect frame = vl::GetWidgetDrawingFrame(this);
    if (takesPreviewPath(path)) {
        DrawPreviewFile(port, IDFile::FromPOSIXPath(path), frame);
    } else {
        DrawImageFile(port, path, frame, background);
    }
}

void CvlImageThumbnailControlView::DrawImageFile(IGraphicsPort* port, const std::string& path,
                                                 const PMRect& frame, const RGBColor& background)
{
    const std::optional<host::FileStamp> stamp = host::FileStamp::OfEntry(path);
    if (!stamp.has_value()) {
        return;
    }
    const host::ThumbnailSlot slot{path, static_cast<int32>(frame.Width()),
                                   static_cast<int32>(frame.Height()), background};
    InterfacePtr<IThumbnailCache> cache(UtilsBoss::QueryUtils<IThumbnailCache>());
    const host::RGBRaster* cached = cache ? cache->GetThumbnails().Find(slot, *stamp) : nullptr;
    host::RGBRaster raster;
    if (cached) {
        raster = *cached;
    } else {
        raster = RenderThumbnail(slot);
        if (cache) {
            cache->GetThumbnails().Store(slot, *stamp, raster);
        }
    }
    if (raster.mPixels.empty()) {
        return;
    }
    mCache.Replace(std::move(raster));
    // The bitmap no longer holds a preview: the next preview is built again.
    mCache.ForgetFile();
    mCache.DrawCentred(port, frame);
}

host::RGBRaster CvlImageThumbnailControlView::RenderThumbnail(const host::ThumbnailSlot& slot)
{
    host::FittedImage fitted;
    std::string error;
    if (vl::ReadThumbnailImage(slot.mPath, slot.mBoxWidth, slot.mBoxHeight, fitted, error) !=
        kSuccess) {
        reportNoThumbnail(slot.mPath, error);
        return host::RGBRaster();
    }
    // The size fitted from the image the file holds, whatever scale it was decoded at.
    const PMReal frameWidth = slot.mBoxWidth;
    const PMReal frameHeight = slot.mBoxHeight;
    const PMReal scale = std::min(frameWidth / fitted.mFullWidth, frameHeight / fitted.mFullHeight);
    const int32 width = static_cast<int32>(fitted.mFullWidth * scale);
    const int32 height = static_cast<int32>(fitted.mFullHeight * scale);
    std::vector<uchar> rgba;
    if (host::RenderImage(fitted.mImage, width, height, slot.mBackground, rgba, error) !=
        kSuccess) {
        reportNoThumbnail(slot.mPath, error);
        return host::RGBRaster();
    }
    return rgbFromRGBA(rgba, width, height);
}

void CvlImageThumbnailControlView::DrawPreviewFile(IGraphicsPort* port, const IDFile& file,
                                                   const PMRect& frame)
{
    const RGBColor previewBackground = vl::GetInterfaceColor(vl::kPreviewBackgroundColorIndex);
    const RGBColor failedBackground = vl::GetInterfaceColor(vl::kFailedPreviewColorIndex);
    if (file != mCache.GetFile() &&
        mCache.BuildPreview(file, static_cast<int32>(frame.Width()),
                            static_cast<int32>(frame.Height()),
                            vl::GreyLevelOf(previewBackground)) != kSuccess) {
        vl::DrawFailedPreview(port, frame, failedBackground);
        return;
    }
    port->SetColor(previewBackground);
    port->FillRect(frame);
    mCache.DrawAtOrigin(port, frame);
}

CREATE_PMINTERFACE(CvlImageThumbnailControlView, kCvlImageThumbnailControlViewImpl);
