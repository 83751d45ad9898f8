#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

class IDFile;

// The document utilities (0x16309 on the utils boss): opening a document file without showing
// it, as the plug-in's template previews do to take a snapshot of a template's first spread,
// and closing it again.
class IDocumentUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTUTILS;

    // Opens the document file without a window (IDocumentList::OpenDocWithoutWindow): the
    // front document stays as it was. `document` is the document's UIDRef (its root), or
    // UIDRef::gNull with kFailure and `error` when the file cannot be opened.
    [[nodiscard]] virtual ErrorCode OpenDocumentWithoutWindow(const IDFile& file, UIDRef& document,
                                                              std::string& error) = 0;
    // Closes the open document of that UIDRef without saving; kFailure when it is not open.
    [[nodiscard]] virtual ErrorCode CloseDocument(const UIDRef& document) = 0;
};
