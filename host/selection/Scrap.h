#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDList.h"

#include <memory>
#include <string>
#include <vector>

class IDataBase;
class IDocument;

namespace host {

// What the clipboard holds: copies of page items in a scrap document of their own (a document
// in no list, kept as the bytes IDataBase::Write makes, so that nothing done to documents
// afterwards, undo included, changes it), the copied items there (top-level, in copy order),
// for each the name of the layer its original was on, and where the originals were.
struct ScrapContent {
    std::vector<uchar> mDataBase;
    std::vector<UID> mItems;
    std::vector<std::string> mLayers;
    DataBaseHandlePtr mSource;
    std::vector<UID> mOriginals;
    // The bytes read back into a database by the first paste and kept for the pastes after it
    // (a grid placing pastes the same content thousands of times): the bytes never change, and a
    // paste only reads from that database. Shared by copies of this content; empty until the
    // first paste.
    mutable std::shared_ptr<IDataBase> mReadBack;

    bool IsEmpty() const { return mItems.empty(); }
};

// Copies page items of one document (items inside other listed items go with those) into a
// new scrap: each with its descendants and persistent data (the plug-in's included), a text
// frame with a copy of its story, a tagged item with a copy of its element (and a story's
// elements) under the scrap's root element; the references between the copies (element and
// content, frame and story, markers) name the copies. The items keep their place relative to
// their spread's first page. Changes nothing of the document. kFailure, leaving `scrap`
// alone, for an empty list or anything that is not a page item.
[[nodiscard]] ErrorCode CopyToScrap(const UIDList& items, ScrapContent& scrap);

// Pastes a copy of the scrap's items into `document` on the spread `spread` (inside a running
// command, so that it is undoable): the copies get new UIDs there, copies of their elements
// appended to the document's root element (pasted into the document they were copied from,
// right after their originals' elements, as duplicates are, while those exist), and their place
// relative to the spread's first page.
// Each goes onto the layer of its original's name when the document has it unlocked, else onto
// the first unlocked content layer. `pasted` receives the top-level copies. kFailure (the
// global error code set) for an empty scrap, a spread that is not the document's, or no layer
// to paste onto.
[[nodiscard]] ErrorCode PasteScrap(const ScrapContent& scrap, IDocument* document, UID spread,
                                   UIDList& pasted);

}  // namespace host
