#pragma once

#include "host/core/base/TypedID.h"

class IObserver;

// A panel observer's attachment to the session workspace's subject (the session-wide data
// broadcasts there), regular and under the observer's attach IID. Attaching twice attaches once;
// detaching what is not attached does nothing; without a workspace nothing happens.
void AttachToWorkspaceSubject(IObserver* observer, PMIID protocol);
void DetachFromWorkspaceSubject(IObserver* observer, PMIID protocol);
