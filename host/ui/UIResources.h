#pragma once

#include "host/core/PluginResources.h"

namespace host {

// The user interface's boss classes (widgets of every kind, view ports, fonts) and its add-ins
// (the session's interface colours, fonts and font manager; the widget utilities on the utils
// boss). The host registers them with its own classes.
const PluginResources& GetUIResources();

} // namespace host
