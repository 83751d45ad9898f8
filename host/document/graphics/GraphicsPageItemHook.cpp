#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/graphics/LinkEdits.h"
#include "host/document/layout/IPageItemHook.h"

namespace host {

// Keeps links in step with placed items (kGraphicsPageItemHookBoss, serving
// kPageItemHookService), inside the layout command, so undo restores items and links together:
// a deleted item's links and their resources go with it; a copy gets links of its own to the
// same files. Graphic attributes need nothing here: they are the items' own persistent data.
// A link that cannot be deleted or made fails the command with 1.
class GraphicsPageItemHook final : public CPMUnknown<IPageItemHook> {
public:
    explicit GraphicsPageItemHook(IPMUnknown* boss) : CPMUnknown<IPageItemHook>(boss) {}

    void WillDeletePageItems(const UIDList& items) override
    {
        for (int32 i = 0; i < items.Length(); ++i) {
            if (DeleteLinksOf(items.GetRef(i)) != kSuccess) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
                return;
            }
        }
    }
    void DidDuplicatePageItems(const UIDList& originals, const UIDList& copies) override
    {
        for (int32 i = 0; i < originals.Length() && i < copies.Length(); ++i) {
            if (CopyLinks(originals.GetRef(i), copies.GetRef(i)) != kSuccess) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
                return;
            }
        }
    }
};

class GraphicsPageItemHookProvider final : public CServiceProvider {
public:
    explicit GraphicsPageItemHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kPageItemHookService; }
};

HOST_REGISTER_IMPLEMENTATION(GraphicsPageItemHook, kGraphicsPageItemHookImpl);
HOST_REGISTER_IMPLEMENTATION(GraphicsPageItemHookProvider, kGraphicsPageItemHookProviderImpl);

}  // namespace host
