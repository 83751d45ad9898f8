#pragma once

#include "host/core/PluginResources.h"
#include "host/core/TypedID.h"

namespace host {

// The host registers its own boss classes under this ID, as a plug-in would.
constexpr PluginID kHostPluginID{0x3F00};

// The host's boss classes: session, application, workspaces, utils boss, active context,
// documents and signal managers.
const PluginResources& GetHostResources();

} // namespace host
