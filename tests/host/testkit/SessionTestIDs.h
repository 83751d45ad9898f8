#pragma once

#include "host/core/base/TypedID.h"

// IDs of the session test plug-in: responders to document signals, a persistent note on
// documents and their workspaces, and a command that sets the test plug-in's number.
constexpr uint32 kSessionTestPrefix = 0x7D0000;

constexpr PluginID kSessionTestPluginID{kSessionTestPrefix};

constexpr PMIID IID_ITESTNOTE{kSessionTestPrefix + 0x01};

constexpr ImplementationID kTestNoteImpl{kSessionTestPrefix + 0x01};
constexpr ImplementationID kAllSignalsProviderImpl{kSessionTestPrefix + 0x02};
constexpr ImplementationID kCloseSignalProviderImpl{kSessionTestPrefix + 0x03};
constexpr ImplementationID kLoggingResponderImpl{kSessionTestPrefix + 0x04};
constexpr ImplementationID kSetTestNumberCmdImpl{kSessionTestPrefix + 0x05};

// Serves the three document signals (several IDs).
constexpr ClassID kAllSignalsResponderBoss{kSessionTestPrefix + 0x10};
// Serves the closing signal only (one ID).
constexpr ClassID kCloseSignalResponderBoss{kSessionTestPrefix + 0x11};
// Sets ITestPlugInData on its first item to its IIntData.
constexpr ClassID kSetTestNumberCmdBoss{kSessionTestPrefix + 0x12};
