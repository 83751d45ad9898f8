/*
 * Keeps the current HostState in one file-wide pointer that SetCurrent replaces and FindCurrent
 * reads; GetExecutionContextSession goes through it, answering null while none is current.
 */
#include "host/core/session/HostState.h"

#include "host/core/session/ISession.h"

namespace host {

static HostState* sCurrentHostState = nullptr;

HostState* HostState::FindCurrent()
{
    return sCurrentHostState;
}

void HostState::SetCurrent(HostState* host)
{
    sCurrentHostState = host;
}

}  // namespace host

ISession* GetExecutionContextSession()
{
    const host::HostState* host = host::HostState::FindCurrent();
    return host ? host->GetSession() : nullptr;
}
