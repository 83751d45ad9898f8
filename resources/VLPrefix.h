#pragma once

#include "host/core/base/TypedID.h"

// The plug-in's ID prefix: every ID of the plug-in (boss, interface, implementation, action,
// widget, command, message, protocol, node type) is this prefix plus an offset, each in its
// own ID space.
constexpr uint32 kVLPrefix = 0x3B7C00;

constexpr PluginID kVLPluginID{kVLPrefix};
