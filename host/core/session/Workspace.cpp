#include "host/core/session/IWorkspace.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IWorkspace (kWorkspaceImpl), on the session's and the documents' workspaces.
class Workspace final : public CPMUnknown<IWorkspace> {
public:
    explicit Workspace(IPMUnknown* boss) : CPMUnknown<IWorkspace>(boss) {}
};

HOST_REGISTER_IMPLEMENTATION(Workspace, kWorkspaceImpl);

}  // namespace host
