/*
 * Implements PMRect's building from corners, its nine named points, union, moving, comparison and
 * printing. The free Union copies its first rectangle and grows it through the member one, and
 * equality allows kGeometryTolerance per edge.
 */
#include "host/core/geometry/PMRect.h"

#include "host/core/objectmodel/MisuseReport.h"

#include <algorithm>
#include <string>

PMRect PMRect::FromCorners(const PMPoint& a, const PMPoint& b)
{
    // Either pair of opposite corners gives the same ordered rectangle: (4, 1) and (2, 3) give (2,
    // 1, 4, 3).
    return PMRect(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::max(a.X(), b.X()),
                  std::max(a.Y(), b.Y()));
}

PMPoint PMRect::GetPoint(PointIndex index) const
{
    // Midpoints come from the edges, so (0, 0, 4, 2) has its centre at (2, 1) and its top middle
    // at (2, 0).
    const PMReal middleX = (mLeft + mRight) / 2.0;
    const PMReal middleY = (mTop + mBottom) / 2.0;
    switch (index) {
    case kTopMiddle:
        return PMPoint(middleX, mTop);
    case kLeftMiddle:
        return PMPoint(mLeft, middleY);
    case kBottomMiddle:
        return PMPoint(middleX, mBottom);
    case kRightMiddle:
        return PMPoint(mRight, middleY);
    case kTopLeft:
        return PMPoint(mLeft, mTop);
    case kTopRight:
        return PMPoint(mRight, mTop);
    case kBottomRight:
        return PMPoint(mRight, mBottom);
    case kBottomLeft:
        return PMPoint(mLeft, mBottom);
    case kCenter:
        return PMPoint(middleX, middleY);
    }
    // The centre, and a misuse reported: callers pass only the nine points.
    host::ReportMisuse("PMRect::GetPoint: no rectangle point " +
                       std::to_string(static_cast<int32>(index)) + " (0 to 8)");
    return PMPoint(middleX, middleY);
}

void PMRect::Union(const PMRect& other)
{
    // Emptiness is checked before any edges mix, so an empty rectangle's coordinates never stretch
    // the union; an empty this simply takes other whole.
    if (other.IsEmpty()) {
        return;
    }
    if (IsEmpty()) {
        *this = other;
        return;
    }
    mLeft = std::min(mLeft, other.mLeft);
    mTop = std::min(mTop, other.mTop);
    mRight = std::max(mRight, other.mRight);
    mBottom = std::max(mBottom, other.mBottom);
}

// All four edges move together, which keeps the width and height.
void PMRect::MoveRel(PMReal dx, PMReal dy)
{
    mLeft += dx;
    mRight += dx;
    mTop += dy;
    mBottom += dy;
}

PMRect Union(const PMRect& a, const PMRect& b)
{
    PMRect result = a;
    result.Union(b);
    return result;
}

bool operator==(const PMRect& a, const PMRect& b)
{
    return IsNearlyEqual(a.mLeft, b.mLeft) && IsNearlyEqual(a.mTop, b.mTop) &&
           IsNearlyEqual(a.mRight, b.mRight) && IsNearlyEqual(a.mBottom, b.mBottom);
}

std::ostream& operator<<(std::ostream& out, const PMRect& rect)
{
    return out << "(" << rect.mLeft << ", " << rect.mTop << ", " << rect.mRight << ", "
               << rect.mBottom << ")";
}
