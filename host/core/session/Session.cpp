#include "host/core/session/ISession.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/IWorkspace.h"

namespace host {

// The host's ISession (kSessionImpl on kSessionBoss). It holds one reference to each part.
class Session final : public CPMUnknown<ISession> {
public:
    explicit Session(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}

    IWorkspace* QueryWorkspace() const override { return Query<IWorkspace>(mWorkspace); }
    IApplication* QueryApplication() const override { return Query<IApplication>(mApplication); }
    IActiveContext* GetActiveContext() const override
    {
        // The session keeps the context alive, so the pointer stays valid without a reference.
        InterfacePtr<IActiveContext> context(Query<IActiveContext>(mActiveContext));
        return context.get();
    }
    IPMUnknown* GetUtilsBoss() const override { return mUtils.get(); }

    void SetParts(const Parts& parts) override
    {
        // Dropped in the reverse order of a host's start.
        mActiveContext = Keep(parts.mActiveContext);
        mUtils = Keep(parts.mUtils);
        mWorkspace = Keep(parts.mWorkspace);
        mApplication = Keep(parts.mApplication);
    }

private:
    template <class T>
    static T* Query(const InterfacePtr<IPMUnknown>& part)
    {
        return part ? static_cast<T*>(part->QueryInterface(T::kDefaultIID)) : nullptr;
    }
    static InterfacePtr<IPMUnknown> Keep(IPMUnknown* part)
    {
        return InterfacePtr<IPMUnknown>(part, IID_IPMUNKNOWN);
    }

    InterfacePtr<IPMUnknown> mApplication;
    InterfacePtr<IPMUnknown> mWorkspace;
    InterfacePtr<IPMUnknown> mUtils;
    InterfacePtr<IPMUnknown> mActiveContext;
};

HOST_REGISTER_IMPLEMENTATION(Session, kSessionImpl);

}  // namespace host
