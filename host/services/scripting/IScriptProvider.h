#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/services/scripting/ScriptID.h"

#include <vector>

class IScript;
class IScriptRequestData;

// A script provider, on the boss of a service provider of kScriptProviderService: it handles the
// methods and properties of its scripting resources. The host sends each request to the
// providers in the service registry's order until one answers something other than
// kScriptNotHandledError. CScriptProvider gives every operation a fallback.
class IScriptProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTPROVIDER;

    // Finds the child object a request names below `parent` and appends it as an answer.
    virtual ErrorCode GetObject(IScriptRequestData* data, IScript* parent) = 0;
    virtual ErrorCode HandleMethodOnObjects(ScriptID methodID, IScriptRequestData* data,
                                            const std::vector<IScript*>& targets) = 0;
    virtual ErrorCode AccessPropertyOnObjects(ScriptID propertyID, IScriptRequestData* data,
                                              const std::vector<IScript*>& parents) = 0;
    virtual ErrorCode AccessProperties(IScriptRequestData* data, IScript* parent,
                                       const std::vector<ScriptID>& propertyIDs) = 0;
    virtual ~IScriptProvider() = default;
    virtual ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data,
                                   IScript* target) = 0;
    virtual ErrorCode AccessProperty(ScriptID propertyID, IScriptRequestData* data,
                                     IScript* parent) = 0;
    virtual ErrorCode PreAccessProperty(ScriptID propertyID, IScriptRequestData* data,
                                        IScript* parent) = 0;
    virtual ErrorCode PostAccessProperty(ScriptID propertyID, IScriptRequestData* data,
                                         IScript* parent) = 0;
    virtual ErrorCode PreAccessProperties(IScriptRequestData* data, IScript* parent) = 0;
    virtual ErrorCode PostAccessProperties(IScriptRequestData* data, IScript* parent) = 0;
    virtual ErrorCode AccessParent(IScriptRequestData* data, IScript* child) = 0;
};
