#pragma once

#include "host/core/session/ISession.h"

// The session's utils boss: one boss for the whole session that carries the host's utility
// interfaces and the plug-in's stateless services (some keep caches, which therefore last as
// long as the session). QueryUtils answers the utility with a reference for the caller to
// adopt, or null when no host runs or the boss lacks the interface:
//     InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
class UtilsBoss {
public:
    UtilsBoss() = delete;

    template <class T>
    static T* QueryUtils(PMIID interfaceID = T::kDefaultIID)
    {
        const ISession* session = GetExecutionContextSession();
        const IPMUnknown* utils = session ? session->GetUtilsBoss() : nullptr;
        return utils ? static_cast<T*>(utils->QueryInterface(interfaceID)) : nullptr;
    }
};
