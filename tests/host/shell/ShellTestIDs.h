#pragma once

#include "host/core/base/TypedID.h"
#include "host/services/scripting/ScriptID.h"

// IDs of the shell-services test plug-in: its actions and their components, a tracker
// registration, a preflight rule service with its rule class, and a script provider.
constexpr uint32 kShellTestPrefix = 0x790000;

constexpr PluginID kShellTestPluginID{kShellTestPrefix};

constexpr ClassID kShellTestComponentBoss{kShellTestPrefix + 0x01};
constexpr ClassID kShellTestOtherComponentBoss{kShellTestPrefix + 0x02};
constexpr ClassID kShellTestTrackerRegisterBoss{kShellTestPrefix + 0x03};
constexpr ClassID kShellTestRuleServiceBoss{kShellTestPrefix + 0x04};
constexpr ClassID kShellTestRuleBoss{kShellTestPrefix + 0x05};
constexpr ClassID kShellTestScriptProviderBoss{kShellTestPrefix + 0x06};
// Tools and trackers the registration installs (never made).
constexpr ClassID kShellTestPlaceToolBoss{kShellTestPrefix + 0xA9};
constexpr ClassID kShellTestPlaceTrackerBoss{kShellTestPrefix + 0xAA};
constexpr ClassID kShellTestFrameToolBoss{kShellTestPrefix + 0xCA};
constexpr ClassID kShellTestFrameTrackerBoss{kShellTestPrefix + 0xCB};

constexpr ImplementationID kShellTestComponentImpl{kShellTestPrefix + 0x01};
constexpr ImplementationID kShellTestOtherComponentImpl{kShellTestPrefix + 0x02};
constexpr ImplementationID kShellTestTrackerProviderImpl{kShellTestPrefix + 0x03};
constexpr ImplementationID kShellTestTrackerRegisterImpl{kShellTestPrefix + 0x04};
constexpr ImplementationID kShellTestRuleProviderImpl{kShellTestPrefix + 0x05};
constexpr ImplementationID kShellTestRuleServiceImpl{kShellTestPrefix + 0x06};
constexpr ImplementationID kShellTestScriptServiceImpl{kShellTestPrefix + 0x07};
constexpr ImplementationID kShellTestScriptProviderImpl{kShellTestPrefix + 0x08};

// Actions of kShellTestComponentBoss: custom-enabled (enabled while gShellTestEnabled is true),
// always enabled, custom-enabled whose state operation sets nothing, and one that performs
// kShellTestOtherAction through the action manager.
constexpr ActionID kShellTestCustomAction{kShellTestPrefix + 0x20};
constexpr ActionID kShellTestPlainAction{kShellTestPrefix + 0x21};
constexpr ActionID kShellTestSilentAction{kShellTestPrefix + 0x22};
constexpr ActionID kShellTestRelayAction{kShellTestPrefix + 0x23};
// Of kShellTestOtherComponentBoss: custom-enabled and always disabled by its component (a
// stand-in for another component's action, such as a host action the plug-in performs).
constexpr ActionID kShellTestOtherAction{kShellTestPrefix + 0x24};

// Script IDs: method 'tEcp' with text parameter 'tTxt' answers property 'tRes' = "echo: "
// + the text; property 'tPrp' reads "property value".
constexpr ScriptID kShellTestEchoMethod{0x74456370};
constexpr ScriptID kShellTestTextParameter{0x74547874};
constexpr ScriptID kShellTestResultProperty{0x74526573};
constexpr ScriptID kShellTestProperty{0x74507270};
