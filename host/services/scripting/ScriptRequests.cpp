/*
 * Sends a script request to the registered providers the way a script would: sendRequest makes a
 * request object and an application object, sets the kind and parameters, offers the request to
 * each provider in turn through the given call, and collects the appended answers.
 * CallScriptMethod and GetScriptProperty differ only in the access kind, the parameters and the
 * provider hook the call invokes.
 */
#include "host/services/scripting/ScriptRequests.h"

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/services/scripting/IScript.h"
#include "host/services/scripting/IScriptProvider.h"
#include "host/services/scripting/IScriptRequestData.h"

namespace host {

template <class Call>
static ScriptAnswer sendRequest(IScriptRequestData::AccessKind kind,
                                const ScriptParameters& parameters, Call call)
{
    ScriptAnswer answer;
    ObjectModel* model = ObjectModel::Current();
    InterfacePtr<IScriptRequestData> request(
        CreateObject2<IScriptRequestData>(model, kScriptRequestBoss));
    InterfacePtr<IScript> target(CreateObject2<IScript>(model, kScriptObjectBoss));
    // If either object cannot be made, no provider is asked and the answer keeps
    // kScriptNotHandledError with no answers.
    if (!request || !target) {
        return answer;
    }
    request->SetAccessKind(kind);
    for (const auto& [id, data] : parameters) {
        request->SetRequestData(id, data);
    }
    for (InterfacePtr<IScriptProvider>& provider :
         QueryServiceInterfaces<IScriptProvider>(kScriptProviderService)) {
        // A provider that appends answers and still returns kScriptNotHandledError leaves them in
        // the request, so they come back ahead of any later provider's answers.
        answer.mError = call(*provider, request.get(), target.get());
        if (answer.mError != kScriptNotHandledError) {
            break;
        }
    }
    // Each answer's parent is dropped; only the property ID and value are copied out.
    for (const IScriptRequestData::ReturnData& returned : request->GetReturnData()) {
        answer.mAnswers.emplace_back(returned.mPropertyID, returned.mData);
    }
    return answer;
}

ScriptAnswer CallScriptMethod(ScriptID methodID, const ScriptParameters& parameters)
{
    return sendRequest(
        IScriptRequestData::AccessKind::kMethod, parameters,
        [methodID](IScriptProvider& provider, IScriptRequestData* request, IScript* target) {
            return provider.HandleMethod(methodID, request, target);
        });
}

ScriptAnswer GetScriptProperty(ScriptID propertyID)
{
    return sendRequest(
        IScriptRequestData::AccessKind::kGetProperty, {},
        [propertyID](IScriptProvider& provider, IScriptRequestData* request, IScript* parent) {
            // Goes straight to AccessProperty, so the provider's Pre and Post hooks are not run
            // for this read.
            return provider.AccessProperty(propertyID, request, parent);
        });
}

}  // namespace host
