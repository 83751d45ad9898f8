#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/WideString.h"

class IPMStream;

// The plain fields of one overset option: which text attribute is reduced (kind 0 to 4; -1
// when none was chosen), down to which limit, by which step per pass, whether the changes are
// taken back when the text still does not fit, and the name shown in the option list.
struct tag_OversetOptionItem {
    int32 kind = -1;
    PMReal limit = 0;
    PMReal step = 0;
    bool16 rollback = kFalse;
    WideString name;
};

// One overset option, copied by value.
class VLOversetOptionItem : public tag_OversetOptionItem {
public:
    VLOversetOptionItem() = default;
    VLOversetOptionItem(int32 kind, PMReal limit, PMReal step, bool16 rollback,
                        const WideString& name);
    VLOversetOptionItem(const VLOversetOptionItem&) = default;
    VLOversetOptionItem& operator=(const VLOversetOptionItem&) = default;
    virtual ~VLOversetOptionItem() = default;

    // Equal kinds, rollback flags and names, and limits and steps each within 1e-8.
    bool operator==(const VLOversetOptionItem& other) const;
    bool operator!=(const VLOversetOptionItem& other) const { return !(*this == other); }

    // Three-way order of the option list's nodes: -1, 0 or 1, by kind, then limit, step,
    // rollback and name, each compared exactly (no tolerance), so options that one list may
    // hold side by side (names or reals apart by any amount) never compare 0. A strict weak
    // order: unlike operator==, whose tolerance is for finding duplicates.
    int32 Compare(const VLOversetOptionItem& other) const;

    // kind, limit, step, rollback, name; reading replaces each field.
    void ReadWrite(IPMStream& stream);
};
