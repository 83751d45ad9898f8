#pragma once

#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;
class IDocument;
class ILayoutView;

// The layout views of the open documents (on kApplicationBoss): one per document, made when
// first asked for and dropped once the document is closed.
class ILayoutViewList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTVIEWLIST;

    // The view of an open document, without a reference for the caller; null for null or a
    // document that is not in the application's document list.
    virtual ILayoutView* GetView(const IDocument* document) = 0;
};

namespace host {

// The view of a document through the session's application; null without one.
ILayoutView* GetLayoutView(const IDocument* document);
// The view of the database's document (the document that is the root of `db`), or null.
ILayoutView* GetLayoutViewOf(const IDataBase* db);

}  // namespace host
