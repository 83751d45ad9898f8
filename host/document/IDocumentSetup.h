#pragma once

#include "host/core/ids/DocumentIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDocument;

// A hook of an area of the host that sets up what every new document holds (its default
// layer and spread, its XML root, ...). Served under kDocumentSetupService: NewDoc calls every
// provider's hook, in the service registry's order, after the document and its workspace exist
// and before the document is announced; then the document counts as unmodified, with no undo
// step and zeroed dirty counts. A hook makes its objects directly (no command runs).
class IDocumentSetup : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTSETUP;

    virtual void SetUpNewDocument(IDocument* document) = 0;
};
