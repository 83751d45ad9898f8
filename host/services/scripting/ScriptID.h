#pragma once

#include "host/core/base/Types.h"

#include <ostream>

// A scripting ID: a four-character code naming a method, parameter, property or object type
// ('eSpk' = 0x6553706B).
class ScriptID {
public:
    constexpr ScriptID() = default;
    constexpr explicit ScriptID(uint32 value) : mValue(value) {}

    constexpr uint32 Get() const { return mValue; }
    friend constexpr bool operator==(ScriptID a, ScriptID b) { return a.mValue == b.mValue; }
    friend constexpr bool operator!=(ScriptID a, ScriptID b) { return a.mValue != b.mValue; }
    friend constexpr bool operator<(ScriptID a, ScriptID b) { return a.mValue < b.mValue; }
    // The four characters, e.g. 'eSpk'.
    friend std::ostream& operator<<(std::ostream& out, ScriptID id);

private:
    uint32 mValue = 0;
};

// Errors of script requests (beside kSuccess and the providers' own codes).
// No provider handles the method or property, or a base fallback was reached.
constexpr ErrorCode kScriptNotHandledError = 0x3F86;
// The request has no parameter with the asked ID.
constexpr ErrorCode kScriptParameterMissingError = 0x3F87;
// The script data holds no value of the asked type.
constexpr ErrorCode kScriptDataTypeError = 0x3F88;
