#pragma once

#include "host/core/notification/IObserver.h"

#include <vector>

template <class T>
class InterfacePtr;

class IControlView;

namespace host {

// Every observer of a panel: each interface of the panel boss that is an observer, in the
// order of its class, then the same for each widget below, in pre-order. The walk does not go
// below a tree view, whose rows' observers the tree attaches itself.
std::vector<InterfacePtr<IObserver>> CollectPanelObservers(IControlView* panel);

}  // namespace host
