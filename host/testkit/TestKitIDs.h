#pragma once

#include "host/core/base/TypedID.h"

// IDs of the test face's own classes, registered like a plug-in's.
constexpr uint32 kTestKitPrefix = 0x7F0000;

constexpr PluginID kTestKitPluginID{kTestKitPrefix};
// An observer boss that records what it hears (see BroadcastRecorder).
constexpr ClassID kBroadcastRecorderBoss{kTestKitPrefix + 0x01};
constexpr ImplementationID kBroadcastRecorderObserverImpl{kTestKitPrefix + 0x01};

// The test face's tools (see TestTools.h): a layout tool whose tracker reports each call, and a
// path tool whose path-creation tracker reports the outline it builds; both report to their
// tool (IToolReports). The registration installs their trackers.
constexpr ClassID kTestLayoutToolBoss{kTestKitPrefix + 0x02};
constexpr ClassID kTestLayoutTrackerBoss{kTestKitPrefix + 0x03};
constexpr ClassID kTestPathToolBoss{kTestKitPrefix + 0x04};
constexpr ClassID kTestPathTrackerBoss{kTestKitPrefix + 0x05};
constexpr ClassID kTestTrackerRegisterBoss{kTestKitPrefix + 0x06};
constexpr PMIID IID_ITOOLREPORTS{kTestKitPrefix + 0x02};
constexpr ImplementationID kTestToolImpl{kTestKitPrefix + 0x02};
constexpr ImplementationID kToolReportsImpl{kTestKitPrefix + 0x03};
constexpr ImplementationID kTestLayoutTrackerImpl{kTestKitPrefix + 0x04};
constexpr ImplementationID kTestPathTrackerImpl{kTestKitPrefix + 0x05};
constexpr ImplementationID kTestTrackerRegisterImpl{kTestKitPrefix + 0x06};
constexpr ImplementationID kTestTrackerRegisterProviderImpl{kTestKitPrefix + 0x07};
constexpr ImplementationID kTestCursorProviderImpl{kTestKitPrefix + 0x08};
// The cursor resource the path tool shows where the host supplies none.
constexpr int16 kTestPathToolCursorID = 7;
