/*
 * Reads values out of ScriptData's variant by alternative, each getter checking the stored type
 * before touching its out-argument, and prints scripting IDs and values as text.
 */
#include "host/services/scripting/ScriptData.h"

std::ostream& operator<<(std::ostream& out, ScriptID id)
{
    // Writes the high byte first, so 0x6553706B prints as eSpk; every byte is written as a char,
    // unprintable ones included.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out << static_cast<char>((id.Get() >> shift) & 0xFF);
    }
    return out;
}

ScriptData::Type ScriptData::GetType() const
{
    // The cases follow the variant's alternative order (monostate, PMString, int32, BooleanValue,
    // PMReal), so reordering the variant needs the same change here; a valueless variant also
    // lands in the default.
    switch (mValue.index()) {
    case 1:
        return Type::kText;
    case 2:
        return Type::kInt32;
    case 3:
        return Type::kBoolean;
    case 4:
        return Type::kReal;
    default:
        return Type::kEmpty;
    }
}

ErrorCode ScriptData::GetPMString(PMString& text) const
{
    const PMString* value = std::get_if<PMString>(&mValue);
    if (!value) {
        return kScriptDataTypeError;
    }
    text = *value;
    return kSuccess;
}

ErrorCode ScriptData::GetInt32(int32& value) const
{
    const int32* stored = std::get_if<int32>(&mValue);
    if (!stored) {
        return kScriptDataTypeError;
    }
    value = *stored;
    return kSuccess;
}

ErrorCode ScriptData::GetBoolean(bool16& value) const
{
    const BooleanValue* stored = std::get_if<BooleanValue>(&mValue);
    if (!stored) {
        return kScriptDataTypeError;
    }
    // Hands back the canonical kTrue or kFalse, since SetBoolean kept only whether its argument
    // was nonzero.
    value = stored->mValue ? kTrue : kFalse;
    return kSuccess;
}

ErrorCode ScriptData::GetReal(PMReal& value) const
{
    const PMReal* stored = std::get_if<PMReal>(&mValue);
    if (!stored) {
        return kScriptDataTypeError;
    }
    value = *stored;
    return kSuccess;
}

std::ostream& operator<<(std::ostream& out, const ScriptData& data)
{
    PMString text;
    int32 number = 0;
    bool16 flag = kFalse;
    PMReal real = 0;
    // At most one getter can succeed because the variant holds a single alternative; texts are
    // quoted, booleans printed as words.
    if (data.GetPMString(text) == kSuccess) {
        return out << '"' << text.GetUTF8String() << '"';
    }
    if (data.GetInt32(number) == kSuccess) {
        return out << number;
    }
    if (data.GetBoolean(flag) == kSuccess) {
        return out << (flag ? "true" : "false");
    }
    if (data.GetReal(real) == kSuccess) {
        return out << real;
    }
    return out << "(empty)";
}
