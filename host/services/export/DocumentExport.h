#pragma once

#include "host/core/base/Types.h"

#include <string>

class IDocument;

namespace host {

// The export providers' drawing: the document's pages drawn as the spread snapshot draws them
// (SnapshotUtilsEx.h), written to a temporary file beside `path` and renamed over it only when
// complete. kFailure with `error` (and no file made, the old one left) for a document without
// pages, a file that cannot be written, or a drawing cairo refuses.

// A PDF with one page per document page, in page order, each of its own size in points.
[[nodiscard]] ErrorCode WriteDocumentPDF(IDocument* document, const std::string& path,
                                         std::string& error);
// A JPEG of the first page at one pixel per point, on white (quality 90).
[[nodiscard]] ErrorCode WriteDocumentJPEG(IDocument* document, const std::string& path,
                                          std::string& error);

}  // namespace host
