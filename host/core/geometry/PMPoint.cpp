/*
 * Compares points coordinate by coordinate within an absolute kGeometryTolerance, not scaled by
 * their size, and prints them as (x, y).
 */
#include "host/core/geometry/PMPoint.h"

#include <cmath>

bool IsNearlyEqual(PMReal a, PMReal b)
{
    return std::fabs(a - b) <= kGeometryTolerance;
}

bool operator==(const PMPoint& a, const PMPoint& b)
{
    return IsNearlyEqual(a.mX, b.mX) && IsNearlyEqual(a.mY, b.mY);
}

std::ostream& operator<<(std::ostream& out, const PMPoint& point)
{
    return out << "(" << point.mX << ", " << point.mY << ")";
}
