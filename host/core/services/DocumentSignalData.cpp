/*
 * Holds the document that a signal manager's responders read; the host sets it before it calls
 * them.
 */
#include "host/core/services/IDocumentSignalData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IDocumentSignalData (kDocumentSignalDataImpl).
class DocumentSignalData final : public CPMUnknown<IDocumentSignalData> {
public:
    explicit DocumentSignalData(IPMUnknown* boss) : CPMUnknown<IDocumentSignalData>(boss) {}

    UIDRef GetDocument() const override { return mDocument; }
    void SetDocument(const UIDRef& document) override { mDocument = document; }

private:
    // Stays default-constructed until SetDocument is called.
    UIDRef mDocument;
};

HOST_REGISTER_IMPLEMENTATION(DocumentSignalData, kDocumentSignalDataImpl);

}  // namespace host
