#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/services/scripting/ScriptData.h"
#include "host/services/scripting/ScriptID.h"

#include <vector>

class IScript;

// One script request as a provider sees it (kScriptRequestBoss): its parameters, whether a
// property is read or written, and the answers the provider appends.
class IScriptRequestData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTREQUESTDATA;

    enum class AccessKind { kMethod, kGetProperty, kSetProperty };

    // One appended answer: the object it is about, the property, the value.
    struct ReturnData {
        IScript* mParent = nullptr;  // borrowed: only for comparison while the request lives
        ScriptID mPropertyID;
        ScriptData mData;
    };

    // Copies the parameter into `data`; kScriptParameterMissingError (data unchanged) when the
    // request has none with that ID.
    [[nodiscard]] virtual ErrorCode ExtractRequestData(ScriptID parameterID,
                                                       ScriptData& data) const = 0;
    // The yes/no queries of the access kind.
    virtual bool16 IsPropertyGet() const = 0;
    virtual bool16 IsPropertyPut() const = 0;
    // Appends an answer for the caller; always kSuccess.
    virtual ErrorCode AppendReturnData(IScript* parent, ScriptID propertyID,
                                       const ScriptData& data) = 0;

    // Host side: the request's parameters and kind, and the answers read back.
    virtual void SetRequestData(ScriptID parameterID, const ScriptData& data) = 0;
    virtual void SetAccessKind(AccessKind kind) = 0;
    virtual const std::vector<ReturnData>& GetReturnData() const = 0;
};
