#include "host/core/session/HostState.h"

namespace host {

static HostState* sCurrent = nullptr;

HostState* HostState::FindCurrent()
{
    return sCurrent;
}

void HostState::SetCurrent(HostState* host)
{
    sCurrent = host;
}

}  // namespace host
