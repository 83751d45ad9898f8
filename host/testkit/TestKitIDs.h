#pragma once

#include "host/core/TypedID.h"

// IDs of the test face's own classes, registered like a plug-in's.
constexpr uint32 kTestKitPrefix = 0x7F0000;

constexpr PluginID kTestKitPluginID{kTestKitPrefix};
// An observer boss that records what it hears (see BroadcastRecorder).
constexpr ClassID kBroadcastRecorderBoss{kTestKitPrefix + 0x01};
constexpr ImplementationID kBroadcastRecorderObserverImpl{kTestKitPrefix + 0x01};
