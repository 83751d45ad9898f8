#pragma once

#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// A workspace: the session's (kSessionWorkspaceBoss, the root of the workspace database) or a
// document's (kDocWorkspaceBoss). It carries the data that is kept for the whole session or
// the whole document; the plug-in adds its own interfaces to both bosses. The interface itself
// only marks the boss as a workspace.
class IWorkspace : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWORKSPACE;
};
