#pragma once

#include "host/core/TypedID.h"

// The plug-in's ID prefix: every ID of the plug-in (boss, interface, implementation, action,
// widget, command, message, protocol, node type) is this prefix plus an offset, each in its
// own ID space.
constexpr uint32 kVLPrefix = 0x3B7C00;

constexpr PluginID kVLPluginID{kVLPrefix};

// The plug-in configuration on the session workspace (IConfigData, VLConfigDataImpl).
constexpr PMIID IID_ICONFIGDATA{kVLPrefix + 0x1C};
constexpr ImplementationID kVLConfigDataImpl{kVLPrefix + 0x22};
