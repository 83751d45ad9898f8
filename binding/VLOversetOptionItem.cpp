/*
 * One overset option item (kind, limit, step, rollback flag, display name): built field by field,
 * equal under a small tolerance on its reals, ordered without its name, and streamed in a fixed
 * field order.
 */
#include "binding/VLOversetOptionItem.h"

#include "host/core/IPMStream.h"

#include <cmath>

namespace {

constexpr double kOversetTolerance = 1e-8;

// Equal when the two reals differ by less than 1e-8, so 2.0 and 2.000000001 count as the same.
bool Near(PMReal a, PMReal b)
{
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < kOversetTolerance;
}

// Drops the fraction toward zero: 0.7 gives 0 and -1.5 gives -1.
int32 Truncated(PMReal difference)
{
    return static_cast<int32>(std::trunc(static_cast<double>(difference)));
}

} // namespace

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
    if (kind != other.kind) {
        return kind - other.kind;
    }
    // Limits less than 1 apart tie: 10.5 against 10.2 truncates 0.3 to 0 and falls through to the
    // step.
    if (const int32 byLimit = Truncated(limit - other.limit); byLimit != 0) {
        return byLimit;
    }
    if (const int32 byStep = Truncated(step - other.step); byStep != 0) {
        return byStep;
    }
    return rollback - other.rollback;
}

void VLOversetOptionItem::ReadWrite(IPMStream& stream)
{
    stream.XferInt32(kind);
    stream.XferReal(limit);
    stream.XferReal(step);
    stream.XferBool(rollback);
    // The name comes last; reading and writing share this code, so the field order here is the
    // stored layout.
    name.ReadWrite(stream);
}
