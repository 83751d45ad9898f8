#pragma once

#include "host/core/PMPoint.h"
#include "host/core/Types.h"

#include <iosfwd>

// A rectangle (left, top, right, bottom); y grows downwards. It is empty when its width or
// height is not positive. A value type; equality is exact.
class PMRect {
public:
    constexpr PMRect() = default;
    constexpr PMRect(PMReal left, PMReal top, PMReal right, PMReal bottom)
        : mLeft(left), mTop(top), mRight(right), mBottom(bottom)
    {
    }

    constexpr PMReal Left() const { return mLeft; }
    constexpr PMReal Top() const { return mTop; }
    constexpr PMReal Right() const { return mRight; }
    constexpr PMReal Bottom() const { return mBottom; }
    constexpr PMReal Width() const { return mRight - mLeft; }
    constexpr PMReal Height() const { return mBottom - mTop; }
    constexpr PMPoint LeftTop() const { return PMPoint(mLeft, mTop); }
    constexpr PMPoint RightBottom() const { return PMPoint(mRight, mBottom); }
    constexpr PMReal GetHCenter() const { return (mLeft + mRight) / 2; }
    constexpr PMReal GetVCenter() const { return (mTop + mBottom) / 2; }
    constexpr bool IsEmpty() const { return !(Width() > 0) || !(Height() > 0); }

    // Moves the rectangle so that its top-left corner is `leftTop`, keeping its size.
    void MoveTo(const PMPoint& leftTop)
    {
        MoveRel(leftTop.X() - mLeft, leftTop.Y() - mTop);
    }
    void MoveRel(PMReal dx, PMReal dy)
    {
        mLeft += dx;
        mRight += dx;
        mTop += dy;
        mBottom += dy;
    }
    // Keeps the top-left corner.
    void SetWidth(PMReal width) { mRight = mLeft + width; }
    void SetHeight(PMReal height) { mBottom = mTop + height; }

    friend constexpr bool operator==(const PMRect& a, const PMRect& b)
    {
        return a.mLeft == b.mLeft && a.mTop == b.mTop && a.mRight == b.mRight &&
               a.mBottom == b.mBottom;
    }
    friend constexpr bool operator!=(const PMRect& a, const PMRect& b) { return !(a == b); }

private:
    PMReal mLeft = 0.0;
    PMReal mTop = 0.0;
    PMReal mRight = 0.0;
    PMReal mBottom = 0.0;
};

// "(left, top, right, bottom)".
std::ostream& operator<<(std::ostream& out, const PMRect& rect);
