#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

class IDFile;
class IDocument;

// The open documents of the session (on kApplicationBoss), in the order they were opened. It
// owns each document's database: closing a document destroys its database, after which
// UIDRefs into it answer null. Documents are handed out without a reference for the caller.
//
// Document signals go to the responders of the session's services, synchronously, with the
// document already (still) in the list: NewDoc raises kNewDocSignalResponderService and
// OpenDoc kOpenDocSignalResponderService once the document is complete, then the document
// becomes the front document; CloseDoc raises kBeforeCloseDocSignalResponderService first,
// then another document becomes the front one (the one in front before it) and the database
// goes. Responders may use the document but must not close it from their Respond.
//
// Failing operations answer kFailure, explain in `error` (naming the file) and change
// nothing: a file that cannot be read opens no document, a save that cannot be written keeps
// the file as it was.
class IDocumentList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTLIST;

    virtual int32 GetDocCount() const = 0;
    // Null for an index out of range.
    virtual IDocument* GetNthDoc(int32 index) const = 0;
    // The open document of a file, or null.
    virtual IDocument* FindDoc(const IDFile& file) const = 0;

    // A new document named "Untitled-<n>" (n counts the session's new documents), set up by
    // the areas' IDocumentSetup hooks (one spread with one page, one layer, ...).
    virtual IDocument* NewDoc() = 0;
    // Opens a document file; when the file is already open, answers its document and brings
    // it to the front without signalling again.
    [[nodiscard]] virtual ErrorCode OpenDoc(const IDFile& file, IDocument*& opened,
                                            std::string& error) = 0;
    // Opens a document file as OpenDoc does (signals included) but without a window: it does
    // not become the front document, nor does an already open document come to the front.
    // SetFrontDoc shows it; CloseDoc and CloseAll close it like any other.
    [[nodiscard]] virtual ErrorCode OpenDocWithoutWindow(const IDFile& file, IDocument*& opened,
                                                         std::string& error) = 0;
    // Writes the document to its file; a document never saved has none, which fails.
    [[nodiscard]] virtual ErrorCode SaveDoc(IDocument* document, std::string& error) = 0;
    // Writes the document to `file`, which then is its file and gives its name. Fails for a
    // file that another open document has.
    [[nodiscard]] virtual ErrorCode SaveAsDoc(IDocument* document, const IDFile& file,
                                              std::string& error) = 0;
    // Closes without saving; kFailure for a document that is not in the list.
    [[nodiscard]] virtual ErrorCode CloseDoc(IDocument* document) = 0;
    // Closes every document, the front one first.
    virtual void CloseAll() = 0;

    // Brings an open document to the front (the active context's document).
    virtual void SetFrontDoc(IDocument* document) = 0;
};
