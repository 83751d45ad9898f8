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

// The session's current data on the session workspace (IvlDataRecordSetContena,
// CDataRecordSetContena); the interface ID is also the protocol of its change messages.
constexpr PMIID IID_IVLDATARECORDSETCONTENA{kVLPrefix + 0x3C};
constexpr ImplementationID kCDataRecordSetContenaImpl{kVLPrefix + 0x3C};

// The difference model on the session workspace (IVLDataDiff, VLDataDiff); the interface ID is
// also the protocol of its change messages.
constexpr PMIID IID_IVLDATADIFF{kVLPrefix + 0xBF};
constexpr ImplementationID kVLDataDiffImpl{kVLPrefix + 0xC1};
