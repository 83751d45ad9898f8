#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ITool;

// The session's tools (on the session boss): the providers of kToolService (tool bosses derived
// from kToolBoss with the service provider kToolServiceProviderImpl), in the service registry's
// order, each initialised once (ITool::Init with its
// index as group and 0 as position) the first time the registry is used while the host runs.
// One tool at most is active; none at first. Look-ups of a class that is no tool answer null.
class IToolRegistry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITOOLREGISTRY;

    virtual int32 GetToolCount() = 0;
    // The tool at an index, or of a boss class, with a reference for the caller; or null.
    virtual ITool* QueryNthTool(int32 index) = 0;
    virtual ITool* QueryTool(ClassID toolBoss) = 0;

    // Makes the tool of that class the active one; false (changing nothing) when it is no tool.
    // kInvalidClass makes no tool active.
    virtual bool16 SetActiveTool(ClassID toolBoss) = 0;
    virtual ClassID GetActiveToolClass() const = 0;
    // The active tool, with a reference for the caller; null when none is active.
    virtual ITool* QueryActiveTool() = 0;
};
