#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/IDocumentSetup.h"
#include "host/document/xml/XMLStructureEdits.h"

namespace host {

// The XML structure of a new document (kXMLDocumentSetupBoss, serving kDocumentSetupService):
// its root element, tagged "Root", without content or children.
class XMLDocumentSetup final : public CPMUnknown<IDocumentSetup> {
public:
    explicit XMLDocumentSetup(IPMUnknown* boss) : CPMUnknown<IDocumentSetup>(boss) {}

    void SetUpNewDocument(IDocument* document) override { CreateRootElement(document); }
};

class XMLDocumentSetupProvider final : public CServiceProvider {
public:
    explicit XMLDocumentSetupProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kDocumentSetupService; }
};

HOST_REGISTER_IMPLEMENTATION(XMLDocumentSetup, kXMLDocumentSetupImpl);
HOST_REGISTER_IMPLEMENTATION(XMLDocumentSetupProvider, kXMLDocumentSetupProviderImpl);

}  // namespace host
