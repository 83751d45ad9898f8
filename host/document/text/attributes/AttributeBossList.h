#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/document/text/attributes/TextAttributes.h"

class IPMUnknown;

// A list of text attributes to apply together (the text model's apply command takes it, held
// by a shared pointer). Applying an attribute boss copies its class and real value, so the
// boss may go away afterwards; a later attribute of the same class replaces the earlier one.
// A value type; an object that is not an attribute boss adds nothing.
class AttributeBossList {
public:
    // Copies the attribute of `attribute` (any interface of an attribute boss). `which`, when
    // not kInvalidClass, is the class to store the value under instead of the boss's own.
    void ApplyAttribute(const IPMUnknown* attribute, ClassID which = ClassID());
    // Sets a value directly (the test face and the host's own callers).
    void ApplyValue(ClassID attributeClass, PMReal value) { mValues.Set(attributeClass, value); }

    int32 CountBosses() const { return static_cast<int32>(mValues.GetValues().size()); }
    const TextAttributes& GetValues() const { return mValues; }

private:
    TextAttributes mValues;
};
