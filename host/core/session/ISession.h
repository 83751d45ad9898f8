#pragma once

#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IActiveContext;
class IApplication;
class IWorkspace;

// The running host's session: its workspace (session-wide persistent data), the application,
// the active context and the utils boss. host::Host makes it and its parts when it starts and
// clears them when it stops; between those every accessor answers a part. Queries add a
// reference for the caller; Get... functions do not.
class ISession : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISESSION;

    // The bosses of a session, borrowed by SetParts, which adds its own references.
    struct Parts {
        IPMUnknown* mApplication = nullptr;
        IPMUnknown* mWorkspace = nullptr;
        IPMUnknown* mUtils = nullptr;
        IPMUnknown* mActiveContext = nullptr;
    };

    virtual IWorkspace* QueryWorkspace() const = 0;
    virtual IApplication* QueryApplication() const = 0;
    virtual IActiveContext* GetActiveContext() const = 0;
    // The one utils boss (see UtilsBoss).
    virtual IPMUnknown* GetUtilsBoss() const = 0;

    // Host only: sets the parts while the host starts; SetParts(Parts()) drops them all.
    virtual void SetParts(const Parts& parts) = 0;
};

// The session of the running host, without a reference for the caller; null when no host runs.
ISession* GetExecutionContextSession();
