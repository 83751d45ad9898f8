#pragma once

#include "host/core/ClassDefinition.h"
#include "host/core/ids/SessionIDs.h"
#include "resources/VLID.h"

// Interfaces the plug-in adds to host classes.

// The session workspace: the plug-in's session-wide data.
inline constexpr InterfaceEntry kVLSessionWorkspaceInterfaces[] = {
    {IID_ICONFIGDATA, kVLConfigDataImpl},
    {IID_IVLDATARECORDSETCONTENA, kCDataRecordSetContenaImpl},
    {IID_IVLDATADIFF, kVLDataDiffImpl},
};

inline constexpr AddInDefinition kVLAddIns[] = {
    {kSessionWorkspaceBoss, kVLSessionWorkspaceInterfaces},
};
