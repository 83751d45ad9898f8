#pragma once

#include "host/core/TypedID.h"

// IDs of the test plug-in, which proves registration through both plug-in forms.
constexpr uint32 kTestPlugInPrefix = 0x7E0000;

constexpr PluginID kTestPlugInID{kTestPlugInPrefix};
constexpr PMIID IID_ITESTPLUGINDATA{kTestPlugInPrefix + 0x01};
constexpr ImplementationID kTestPlugInDataImpl{kTestPlugInPrefix + 0x01};
