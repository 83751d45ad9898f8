#include "host/core/session/HostState.h"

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
