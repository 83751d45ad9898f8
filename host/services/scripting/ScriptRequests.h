#pragma once

#include "host/core/base/Types.h"
#include "host/services/scripting/ScriptData.h"
#include "host/services/scripting/ScriptID.h"

#include <utility>
#include <vector>

namespace host {

// What a script request came back with: the answering provider's error code (or
// kScriptNotHandledError when no provider handled it) and the answers appended, in order.
struct ScriptAnswer {
    ErrorCode mError = kScriptNotHandledError;
    std::vector<std::pair<ScriptID, ScriptData>> mAnswers;
};

using ScriptParameters = std::vector<std::pair<ScriptID, ScriptData>>;

// Calls a scripting method on the application object with the parameters, as a script would:
// the providers of kScriptProviderService are asked in turn (HandleMethod) until one answers
// something other than kScriptNotHandledError.
ScriptAnswer CallScriptMethod(ScriptID methodID, const ScriptParameters& parameters);
// Reads a property of the application object the same way (AccessProperty, property get).
ScriptAnswer GetScriptProperty(ScriptID propertyID);

}  // namespace host
