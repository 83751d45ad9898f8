#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/services/scripting/ScriptID.h"

#include <ostream>
#include <variant>

// One value of a script request: nothing, a text, an integer, a boolean or a real. Getters of
// another type answer kScriptDataTypeError and leave the out-argument unchanged.
class ScriptData {
public:
    enum class Type { kEmpty, kText, kInt32, kBoolean, kReal };

    Type GetType() const;

    void SetPMString(const PMString& text) { mValue = text; }
    void SetInt32(int32 value) { mValue = value; }
    void SetBoolean(bool16 value) { mValue = BooleanValue{value != kFalse}; }
    void SetReal(PMReal value) { mValue = value; }

    [[nodiscard]] ErrorCode GetPMString(PMString& text) const;
    [[nodiscard]] ErrorCode GetInt32(int32& value) const;
    [[nodiscard]] ErrorCode GetBoolean(bool16& value) const;
    [[nodiscard]] ErrorCode GetReal(PMReal& value) const;

    friend bool operator==(const ScriptData& a, const ScriptData& b)
    {
        return a.mValue == b.mValue;
    }
    friend std::ostream& operator<<(std::ostream& out, const ScriptData& data);

private:
    struct BooleanValue {
        bool mValue;
        friend bool operator==(BooleanValue a, BooleanValue b) { return a.mValue == b.mValue; }
    };
    std::variant<std::monostate, PMString, int32, BooleanValue, PMReal> mValue;
};
