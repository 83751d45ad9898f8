#include "host/core/session/IApplication.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/document/IDocumentList.h"

namespace host {

// The host's IApplication (kApplicationImpl on kApplicationBoss): it answers the managers that
// the application boss aggregates.
class Application final : public CPMUnknown<IApplication> {
public:
    explicit Application(IPMUnknown* boss) : CPMUnknown<IApplication>(boss) {}

    IDocumentList* QueryDocumentList() const override
    {
        return static_cast<IDocumentList*>(QueryInterface(IID_IDOCUMENTLIST));
    }
};

HOST_REGISTER_IMPLEMENTATION(Application, kApplicationImpl);

}  // namespace host
