#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/services/scripting/IScriptProvider.h"

// Base of script providers. Fallbacks: HandleMethod, AccessProperty, GetObject and
// AccessParent answer kScriptNotHandledError; the Pre/Post operations answer kSuccess; the
// "...OnObjects" operations call HandleMethod / AccessProperty (with its Pre and Post) for each
// object in order and stop at the first error; AccessProperties does the same for each property
// of one parent between PreAccessProperties and PostAccessProperties.
class CScriptProvider : public CPMUnknown<IScriptProvider> {
public:
    explicit CScriptProvider(IPMUnknown* boss) : CPMUnknown<IScriptProvider>(boss) {}

    ErrorCode GetObject(IScriptRequestData* data, IScript* parent) override;
    ErrorCode HandleMethodOnObjects(ScriptID methodID, IScriptRequestData* data,
                                    const std::vector<IScript*>& targets) override;
    ErrorCode AccessPropertyOnObjects(ScriptID propertyID, IScriptRequestData* data,
                                      const std::vector<IScript*>& parents) override;
    ErrorCode AccessProperties(IScriptRequestData* data, IScript* parent,
                               const std::vector<ScriptID>& propertyIDs) override;
    ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override;
    ErrorCode AccessProperty(ScriptID propertyID, IScriptRequestData* data,
                             IScript* parent) override;
    ErrorCode PreAccessProperty(ScriptID propertyID, IScriptRequestData* data,
                                IScript* parent) override;
    ErrorCode PostAccessProperty(ScriptID propertyID, IScriptRequestData* data,
                                 IScript* parent) override;
    ErrorCode PreAccessProperties(IScriptRequestData* data, IScript* parent) override;
    ErrorCode PostAccessProperties(IScriptRequestData* data, IScript* parent) override;
    ErrorCode AccessParent(IScriptRequestData* data, IScript* child) override;

private:
    ErrorCode AccessOne(ScriptID propertyID, IScriptRequestData* data, IScript* parent);
};
