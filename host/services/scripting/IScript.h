#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/services/scripting/ScriptID.h"

// An object that scripts address (the target of a method, the parent of a property): the host
// makes one (kScriptObjectBoss) for each request it sends to the providers.
class IScript : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPT;

    // The object's scripting type ('capp' for the application).
    virtual ScriptID GetObjectType() const = 0;
    virtual void SetObjectType(ScriptID type) = 0;
};

// The scripting type of the application object.
constexpr ScriptID kApplicationScriptObject{0x63617070};  // 'capp'
