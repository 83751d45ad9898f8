#pragma once

#include "host/core/base/TypedID.h"

// IDs of the test plug-in, which proves registration through both plug-in forms and gives the
// runner actions to list and choose.
constexpr uint32 kTestPlugInPrefix = 0x7E0000;

constexpr PluginID kTestPlugInID{kTestPlugInPrefix};
constexpr PMIID IID_ITESTPLUGINDATA{kTestPlugInPrefix + 0x01};
constexpr ImplementationID kTestPlugInDataImpl{kTestPlugInPrefix + 0x01};

// Two actions, performed by one component: greeting (always enabled) and farewell (enabled while
// a document is in front); each shows an information alert with its name.
constexpr ClassID kTestPlugInActionsBoss{kTestPlugInPrefix + 0x01};
constexpr ImplementationID kTestPlugInActionsImpl{kTestPlugInPrefix + 0x02};
constexpr ActionID kTestPlugInGreetAction{kTestPlugInPrefix + 0x01};
constexpr ActionID kTestPlugInFarewellAction{kTestPlugInPrefix + 0x02};
