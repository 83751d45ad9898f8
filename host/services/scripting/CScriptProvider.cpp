/*
 * Property access always runs through AccessOne, so both the many-parents loop and the
 * many-properties loop bracket each AccessProperty with its Pre and Post hooks. A subclass
 * overrides only the hooks it handles; any item that reaches a base fallback ends its loop with
 * kScriptNotHandledError.
 */
#include "host/services/scripting/CScriptProvider.h"

ErrorCode CScriptProvider::GetObject(IScriptRequestData*, IScript*)
{
    return kScriptNotHandledError;
}

ErrorCode CScriptProvider::HandleMethodOnObjects(ScriptID methodID, IScriptRequestData* data,
                                                 const std::vector<IScript*>& targets)
{
    // An empty `targets` answers kSuccess without calling HandleMethod; with the base
    // HandleMethod, the first target already ends the loop.
    for (IScript* target : targets) {
        const ErrorCode error = HandleMethod(methodID, data, target);
        if (error != kSuccess) {
            return error;
        }
    }
    return kSuccess;
}

ErrorCode CScriptProvider::AccessPropertyOnObjects(ScriptID propertyID, IScriptRequestData* data,
                                                   const std::vector<IScript*>& parents)
{
    for (IScript* parent : parents) {
        const ErrorCode error = AccessOne(propertyID, data, parent);
        if (error != kSuccess) {
            return error;
        }
    }
    return kSuccess;
}

ErrorCode CScriptProvider::AccessProperties(IScriptRequestData* data, IScript* parent,
                                            const std::vector<ScriptID>& propertyIDs)
{
    // PostAccessProperties runs even after a failure, but a failing Pre skips every property, and
    // the first error wins over Post's. E.g. Pre kSuccess, second property kScriptNotHandledError,
    // Post kSuccess: the third property is never accessed and kScriptNotHandledError is returned.
    ErrorCode error = PreAccessProperties(data, parent);
    for (auto id = propertyIDs.begin(); error == kSuccess && id != propertyIDs.end(); ++id) {
        error = AccessOne(*id, data, parent);
    }
    const ErrorCode post = PostAccessProperties(data, parent);
    return error != kSuccess ? error : post;
}

ErrorCode CScriptProvider::AccessOne(ScriptID propertyID, IScriptRequestData* data, IScript* parent)
{
    // Same bracket for one property: Post always runs, AccessProperty only after a successful Pre,
    // and an earlier error hides Post's result.
    ErrorCode error = PreAccessProperty(propertyID, data, parent);
    if (error == kSuccess) {
        error = AccessProperty(propertyID, data, parent);
    }
    const ErrorCode post = PostAccessProperty(propertyID, data, parent);
    return error != kSuccess ? error : post;
}

ErrorCode CScriptProvider::HandleMethod(ScriptID, IScriptRequestData*, IScript*)
{
    return kScriptNotHandledError;
}

ErrorCode CScriptProvider::AccessProperty(ScriptID, IScriptRequestData*, IScript*)
{
    return kScriptNotHandledError;
}

ErrorCode CScriptProvider::PreAccessProperty(ScriptID, IScriptRequestData*, IScript*)
{
    return kSuccess;
}

ErrorCode CScriptProvider::PostAccessProperty(ScriptID, IScriptRequestData*, IScript*)
{
    return kSuccess;
}

ErrorCode CScriptProvider::PreAccessProperties(IScriptRequestData*, IScript*)
{
    return kSuccess;
}

ErrorCode CScriptProvider::PostAccessProperties(IScriptRequestData*, IScript*)
{
    return kSuccess;
}

ErrorCode CScriptProvider::AccessParent(IScriptRequestData*, IScript*)
{
    return kScriptNotHandledError;
}
