#include "host/services/export/DocumentExport.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/SavingInProgress.h"
#include "host/core/files/WholeFile.h"
#include "host/core/files/WriteOutcomes.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/services/export/JPEGWriting.h"
#include "host/services/pictures/CairoPictures.h"
#include "host/services/pictures/LayoutRendering.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace host {

namespace {

constexpr int kJPEGQuality = 90;

struct PageOnSpread {
    UIDRef mSpread;
    PMRect mBounds;  // pasteboard
};

// Every page of the document in page order, with its spread.
std::vector<PageOnSpread> PagesOf(IDocument* document)
{
    std::vector<PageOnSpread> pages;
    if (!document) {
        return pages;
    }
    const UIDRef documentRef = ::GetUIDRef(document);
    InterfacePtr<ISpreadList> spreads(documentRef, UseDefaultIID());
    IDataBase* db = documentRef.GetDataBase();
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(spreads->QueryNthSpread(s));
        for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) {
            InterfacePtr<IGeometry> page(UIDRef(db, spread->GetNthPageUID(p)), UseDefaultIID());
            if (!page) {
                continue;
            }
            PMRect bounds = page->GetInnerBounds();
            TransformInnerRectToPasteboard(spread.get(), &bounds);
            if (!bounds.IsEmpty()) {
                pages.push_back({::GetUIDRef(spread.get()), bounds});
            }
        }
    }
    return pages;
}

void PaintPage(cairo_t* context, const PageOnSpread& page, PMReal pixelsPerPoint)
{
    cairo_save(context);
    cairo_translate(context, -page.mBounds.Left(), -page.mBounds.Top());
    cairo_rectangle(context, page.mBounds.Left(), page.mBounds.Top(), page.mBounds.Width(),
                    page.mBounds.Height());
    cairo_clip(context);
    cairo_set_source_rgb(context, 1.0, 1.0, 1.0);
    cairo_paint(context);
    PaintLayout(context, page.mSpread, pixelsPerPoint, /*greekBelow=*/0.0);
    cairo_restore(context);
}

// cairo hands the PDF over piece by piece, each put into the file's temporary as it comes: a
// document of thousands of items never holds its whole PDF in memory. A piece that cannot be
// written stops cairo. cairo is C: an allocation that fails here must not unwind through it
// (its surface would be left half finished, and used again as it is destroyed), so it is told
// as cairo's own "out of memory", which the surface then keeps as its status.
cairo_status_t PutPDFPiece(void* closure, const unsigned char* data, unsigned int length)
{
    try {
        const PutFilePiece& put = *static_cast<const PutFilePiece*>(closure);
        return put(std::string_view(reinterpret_cast<const char*>(data), length))
                   ? CAIRO_STATUS_SUCCESS
                   : CAIRO_STATUS_WRITE_ERROR;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Draws every page, handing the PDF to `put`. Every status cairo keeps is looked at, the
// surface's after it is finished (when the last of the PDF is written), so that an error
// anywhere in the drawing or the writing fails the export with cairo's reason, and the file
// written so far is not kept.
// A surface or context that cairo could not make is an error object (out of memory, mostly):
// nothing is drawn on it, and its status is the export's failure. Each page's status is looked
// at before the next is drawn. Surface and context are released however the drawing ends (an
// allocation of the host's own that fails while a page is drawn, too).
ErrorCode DrawPDF(const std::vector<PageOnSpread>& pages, PutFilePiece put, std::string& error)
{
    const std::unique_ptr<cairo_surface_t, CairoSurfaceRelease> surface(
        cairo_pdf_surface_create_for_stream(&PutPDFPiece, &put, pages.front().mBounds.Width(),
                                            pages.front().mBounds.Height()));
    cairo_status_t status = cairo_surface_status(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) {
        const std::unique_ptr<cairo_t, CairoContextRelease> context(cairo_create(surface.get()));
        status = cairo_status(context.get());
        for (std::size_t i = 0; i < pages.size() && status == CAIRO_STATUS_SUCCESS; ++i) {
            cairo_pdf_surface_set_size(surface.get(), pages[i].mBounds.Width(),
                                       pages[i].mBounds.Height());
            PaintPage(context.get(), pages[i], 1.0);
            cairo_show_page(context.get());
            status = cairo_status(context.get());
            if (status == CAIRO_STATUS_SUCCESS) {
                status = cairo_surface_status(surface.get());
            }
        }
    }
    if (status == CAIRO_STATUS_SUCCESS) {
        cairo_surface_finish(surface.get());
        status = cairo_surface_status(surface.get());
    }
    ResetDrawingCaches();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
        return kFailure;
    }
    return kSuccess;
}

}  // namespace

ErrorCode WriteDocumentPDF(IDocument* document, const std::string& path, std::string& error)
{
    // An interruption while the pages are drawn leaves the file not saved, and says so.
    const SavingInProgress saving(path);
    const std::vector<PageOnSpread> pages = PagesOf(document);
    if (pages.empty()) {
        error = "the document has no pages";
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    return WriteWholeFileInCheckedPieces(
        path,
        [&pages](const PutFilePiece& put, std::string& reason) {
            return DrawPDF(pages, put, reason) == kSuccess;
        },
        error);
}

ErrorCode WriteDocumentJPEG(IDocument* document, const std::string& path, std::string& error)
{
    // An interruption while the pages are drawn leaves the file not saved, and says so.
    const SavingInProgress saving(path);
    const std::vector<PageOnSpread> pages = PagesOf(document);
    if (pages.empty()) {
        error = "the document has no pages";
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    const PageOnSpread& first = pages.front();
    LayoutRaster raster;
    raster.mArea = first.mBounds;
    raster.mWidth = static_cast<int32>(std::ceil(first.mBounds.Width()));
    raster.mHeight = static_cast<int32>(std::ceil(first.mBounds.Height()));
    raster.mArea.Right() = raster.mArea.Left() + raster.mWidth;
    raster.mArea.Bottom() = raster.mArea.Top() + raster.mHeight;
    RGBRaster pixels;
    if (RenderLayout(first.mSpread, raster, pixels, error) != kSuccess) {
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    std::string bytes;
    if (!EncodeJPEG(pixels, kJPEGQuality, bytes)) {
        error = "cannot write \"" + path + "\": the image cannot be encoded as JPEG";
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    return WriteWholeFile(path, bytes, error);
}

}  // namespace host
