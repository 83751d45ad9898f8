#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The data of a document signal, on the signal manager: the signalled document's UIDRef (the
// document boss, the root of its database).
class IDocumentSignalData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTSIGNALDATA;

    virtual UIDRef GetDocument() const = 0;

    // Host only: set before the responders are called.
    virtual void SetDocument(const UIDRef& document) = 0;
};
