#pragma once

#include "host/core/base/Types.h"

#include <string>
#include <utility>

class PMString;

// One measurement unit of the session's unit list (IUnitList): its name and how many points
// one unit is. A plain value, owned by the list and valid as long as the session.
class UnitOfMeasure {
public:
    UnitOfMeasure(std::string name, PMReal pointsPerUnit)
        : mName(std::move(name)), mPointsPerUnit(pointsPerUnit)
    {}

    const std::string& GetName() const { return mName; }
    PMReal PointsToUnits(PMReal points) const { return points / mPointsPerUnit; }
    PMReal UnitsToPoints(PMReal units) const { return units * mPointsPerUnit; }
    // A value already in this unit as text: at most three decimals, no trailing zeros or
    // trailing '.', no unit name ("12", "17.639", "0"). `option` is kept for callers that pass
    // one; only 0 is known, and every value formats the same.
    PMString FormatValue(PMReal value, int32 option = 0) const;

private:
    std::string mName;
    PMReal mPointsPerUnit;
};
