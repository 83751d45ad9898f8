/*
 * Sets up the layout of each new document through the document-setup service: the provider answers
 * kDocumentSetupService, and SetUpNewDocument builds the layers and the first spread by calling
 * the building functions directly rather than through commands. The order matters: both layers
 * exist before CreateSpread, so the spread gets a spread layer for each, and its page lands in
 * child 0, that of the pages layer.
 */
#include "host/core/database/UIDRef.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSetup.h"
#include "host/document/layout/INewSpreadCmdData.h"
#include "host/document/layout/LayoutBuilding.h"

namespace host {

// The layout of a new document (kLayoutDocumentSetupBoss, serving kDocumentSetupService): the
// pages layer (index 0 of the layer list), the content layer "Layer 1", and one spread with one
// US Letter page.
class LayoutDocumentSetup final : public CPMUnknown<IDocumentSetup> {
public:
    explicit LayoutDocumentSetup(IPMUnknown* boss) : CPMUnknown<IDocumentSetup>(boss) {}

    void SetUpNewDocument(IDocument* document) override
    {
        const UIDRef documentRef = ::GetUIDRef(document);
        // Each result is thrown away; a step that gives gNull leaves the document without that
        // part, and nothing here reports it.
        static_cast<void>(
            CreateDocumentLayer(documentRef, PMString(kPagesLayerName), kTrue, kFalse));
        static_cast<void>(
            CreateDocumentLayer(documentRef, PMString(kFirstLayerName), kTrue, kFalse));
        static_cast<void>(CreateSpread(documentRef, 1, INewSpreadCmdData::kDefaultPageWidth,
                                       INewSpreadCmdData::kDefaultPageHeight));
    }

private:
    static constexpr const char* kPagesLayerName = "Pages";
    static constexpr const char* kFirstLayerName = "Layer 1";
};

class LayoutDocumentSetupProvider final : public CServiceProvider {
public:
    explicit LayoutDocumentSetupProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    // The service ID by which the host finds this boss as a document-setup service.
    ServiceID GetServiceID() override { return kDocumentSetupService; }
};

HOST_REGISTER_IMPLEMENTATION(LayoutDocumentSetup, kLayoutDocumentSetupImpl);
HOST_REGISTER_IMPLEMENTATION(LayoutDocumentSetupProvider, kLayoutDocumentSetupProviderImpl);

}  // namespace host
