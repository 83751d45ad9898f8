/*
 * Holds one script request in memory and the object it addresses: the host sets the access kind
 * and parameters, providers read them and append answers, and the host reads the answers back in
 * append order. Parameters are only overwritten by ID and answers only accumulate; nothing is ever
 * removed.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/services/scripting/IScript.h"
#include "host/services/scripting/IScriptRequestData.h"

#include <map>

namespace host {

// The host's IScriptRequestData (kScriptRequestDataImpl on kScriptRequestBoss).
class ScriptRequestData final : public CPMUnknown<IScriptRequestData> {
public:
    explicit ScriptRequestData(IPMUnknown* boss) : CPMUnknown<IScriptRequestData>(boss) {}

    ErrorCode ExtractRequestData(ScriptID parameterID, ScriptData& data) const override
    {
        // A missing ID leaves `data` untouched; a found one is copied out.
        const auto found = mParameters.find(parameterID);
        if (found == mParameters.end()) {
            return kScriptParameterMissingError;
        }
        data = found->second;
        return kSuccess;
    }
    // Both queries are false for a method request, the kind every request has until SetAccessKind
    // changes it.
    bool16 IsPropertyGet() const override { return mKind == AccessKind::kGetProperty; }
    bool16 IsPropertyPut() const override { return mKind == AccessKind::kSetProperty; }
    ErrorCode AppendReturnData(IScript* parent, ScriptID propertyID,
                               const ScriptData& data) override
    {
        // The parent pointer is stored as given, without taking a reference; duplicate answers are
        // all kept.
        mReturnData.push_back({parent, propertyID, data});
        return kSuccess;
    }

    void SetRequestData(ScriptID parameterID, const ScriptData& data) override
    {
        // A repeated parameter ID replaces the earlier value, so the last one set wins.
        mParameters[parameterID] = data;
    }
    void SetAccessKind(AccessKind kind) override { mKind = kind; }
    const std::vector<ReturnData>& GetReturnData() const override { return mReturnData; }

private:
    std::map<ScriptID, ScriptData> mParameters;
    AccessKind mKind = AccessKind::kMethod;
    std::vector<ReturnData> mReturnData;
};

// The host's IScript (kScriptObjectImpl on kScriptObjectBoss).
class ScriptObject final : public CPMUnknown<IScript> {
public:
    explicit ScriptObject(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}

    ScriptID GetObjectType() const override { return mType; }
    void SetObjectType(ScriptID type) override { mType = type; }

private:
    // A new object starts as the application object, and ScriptRequests never changes it, so every
    // request it sends addresses the application.
    ScriptID mType = kApplicationScriptObject;
};

HOST_REGISTER_IMPLEMENTATION(ScriptRequestData, kScriptRequestDataImpl);
HOST_REGISTER_IMPLEMENTATION(ScriptObject, kScriptObjectImpl);

}  // namespace host
