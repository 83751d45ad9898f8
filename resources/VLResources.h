#pragma once

#include "host/core/objectmodel/PluginResources.h"

// The plug-in's resource tables (boss classes, add-ins and string tables so far), handed to the
// host when the plug-in registers. The tables themselves live in one file per area next to this
// one.
extern const PluginResources kVLResources;
