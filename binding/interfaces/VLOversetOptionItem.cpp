/*
 * Equality, ordering and streaming of one overset option. operator== lets limit and step differ
 * slightly so near-identical options count as duplicates, while Compare checks every field exactly
 * and in a fixed order.
 */
#include "binding/interfaces/VLOversetOptionItem.h"

#include "host/core/streams/IPMStream.h"

#include <cmath>

namespace {

// An absolute tolerance: limits 12.0 and 12.000000005 differ by 5e-9, so they compare equal.
constexpr double kOversetTolerance = 1e-8;

bool Near(PMReal a, PMReal b)
{
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < kOversetTolerance;
}

// Uses only operator< and answers -1, 0 or 1.
template <class T>
int32 ThreeWay(const T& a, const T& b)
{
    if (a < b) {
        return -1;
    }
    return b < a ? 1 : 0;
}

}  // namespace

VLOversetOptionItem::VLOversetOptionItem(int32 kindValue, PMReal limitValue, PMReal stepValue,
                                         bool16 rollbackFlag, const WideString& displayName)
{
    kind = kindValue;
    limit = limitValue;
    step = stepValue;
    rollback = rollbackFlag;
    name = displayName;
}

bool VLOversetOptionItem::operator==(const VLOversetOptionItem& other) const
{
    return kind == other.kind && Near(limit, other.limit) && Near(step, other.step) &&
           rollback == other.rollback && name == other.name;
}

int32 VLOversetOptionItem::Compare(const VLOversetOptionItem& other) const
{
    if (const int32 byKind = ThreeWay(kind, other.kind); byKind != 0) {
        return byKind;
    }
    if (const int32 byLimit = ThreeWay(limit, other.limit); byLimit != 0) {
        return byLimit;
    }
    if (const int32 byStep = ThreeWay(step, other.step); byStep != 0) {
        return byStep;
    }
    // Compared as bools, so any non-zero bool16 orders the same as kTrue.
    if (const int32 byRollback = ThreeWay(rollback != kFalse, other.rollback != kFalse);
        byRollback != 0) {
        return byRollback;
    }
    return ThreeWay(name, other.name);
}

void VLOversetOptionItem::ReadWrite(IPMStream& stream)
{
    // Reading consumes the fields in this same order, so any change to it breaks existing streams.
    stream.XferInt32(kind);
    stream.XferReal(limit);
    stream.XferReal(step);
    stream.XferBool(rollback);
    name.ReadWrite(stream);
}
