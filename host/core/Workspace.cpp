#include "host/core/IWorkspace.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"

namespace host {

// The host's IWorkspace (kWorkspaceImpl), on the session's and the documents' workspaces.
class Workspace final : public CPMUnknown<IWorkspace> {
public:
    explicit Workspace(IPMUnknown* boss) : CPMUnknown<IWorkspace>(boss) {}
};

HOST_REGISTER_IMPLEMENTATION(Workspace, kWorkspaceImpl);

}  // namespace host
