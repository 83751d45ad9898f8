#pragma once

#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDocumentList;

// The application object of the session. It lives from the host's start to its stop and owns
// the managers that are not about one document: for now the document list.
class IApplication : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IAPPLICATION;

    // The list of open documents, with a reference for the caller.
    virtual IDocumentList* QueryDocumentList() const = 0;
};
