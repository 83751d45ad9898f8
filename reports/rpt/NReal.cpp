/*
 * Holds the report's geometry: host rectangles become left, top, width and height, while
 * containment and union are computed on the host rectangle after every edge is rounded to single
 * precision.
 */
#include "reports/rpt/NReal.h"

static double singlePrecision(double value)
{
    // Rounds to the nearest float and widens back; for example, 0.1 becomes 0.100000001490116.
    return static_cast<double>(static_cast<float>(value));
}

NRealRect::NRealRect(const PMRect& rect)
    : NRealRect(rect.Left(), rect.Top(), rect.Right() - rect.Left(), rect.Bottom() - rect.Top())
{}

PMRect NRealRect::toSinglePrecisionRect() const
{
    // Right and bottom are summed in double before rounding, so width and height are not rounded
    // on their own.
    return PMRect(singlePrecision(left()), singlePrecision(top()),
                  singlePrecision(left() + width()), singlePrecision(top() + height()));
}

bool NRealRect::isInside(const NRealRect& page) const
{
    constexpr double kTolerance = 1e-8;
    const PMRect item = toSinglePrecisionRect();
    const PMRect area = page.toSinglePrecisionRect();
    // Each edge may overshoot the page by up to 1e-8 and still count as inside; an item lying
    // exactly on a page edge is inside.
    return item.Top() + kTolerance >= area.Top() && area.Bottom() >= item.Bottom() - kTolerance &&
           item.Left() + kTolerance >= area.Left() && area.Right() >= item.Right() - kTolerance;
}

NRealRect NRealRect::unionWith(const NRealRect& other) const
{
    PMRect joined = toSinglePrecisionRect();
    joined.Union(other.toSinglePrecisionRect());
    return NRealRect(joined);
}

bool operator==(const NRealRect& a, const NRealRect& b)
{
    // Exact comparison in double, without the single-precision rounding that isInside and
    // unionWith use.
    return a.left() == b.left() && a.top() == b.top() && a.width() == b.width() &&
           a.height() == b.height();
}

std::ostream& operator<<(std::ostream& out, const NRealRect& rect)
{
    return out << "(" << rect.left() << ", " << rect.top() << ", " << rect.width() << " x "
               << rect.height() << ")";
}
