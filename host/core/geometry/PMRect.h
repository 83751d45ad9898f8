#pragma once

#include "host/core/geometry/PMPoint.h"

#include <ostream>

// A rectangle (left, top, right, bottom); y grows downwards, so top <= bottom for a rectangle
// that is not empty. A copyable value. It is empty when its width or its height is not
// positive; the union of an empty rectangle with R is R, so (0, 0, 0, 0) is a neutral start
// for a union of bounds. Comparisons allow kGeometryTolerance per side.
class PMRect {
public:
    // The nine points of a rectangle, by number.
    enum PointIndex : int32 {
        kTopMiddle = 0,
        kLeftMiddle = 1,
        kBottomMiddle = 2,
        kRightMiddle = 3,
        kTopLeft = 4,
        kTopRight = 5,
        kBottomRight = 6,
        kBottomLeft = 7,
        kCenter = 8,
    };

    constexpr PMRect() = default;
    constexpr PMRect(PMReal left, PMReal top, PMReal right, PMReal bottom)
        : mLeft(left), mTop(top), mRight(right), mBottom(bottom)
    {}
    // The rectangle with these two corners, in any order.
    static PMRect FromCorners(const PMPoint& a, const PMPoint& b);

    constexpr PMReal Left() const { return mLeft; }
    constexpr PMReal Top() const { return mTop; }
    constexpr PMReal Right() const { return mRight; }
    constexpr PMReal Bottom() const { return mBottom; }
    PMReal& Left() { return mLeft; }
    PMReal& Top() { return mTop; }
    PMReal& Right() { return mRight; }
    PMReal& Bottom() { return mBottom; }

    constexpr PMReal Width() const { return mRight - mLeft; }
    constexpr PMReal Height() const { return mBottom - mTop; }
    constexpr bool IsEmpty() const { return !(Width() > 0.0) || !(Height() > 0.0); }
    constexpr PMPoint LeftTop() const { return PMPoint(mLeft, mTop); }
    constexpr PMPoint RightBottom() const { return PMPoint(mRight, mBottom); }
    constexpr PMReal GetHCenter() const { return (mLeft + mRight) / 2; }
    constexpr PMReal GetVCenter() const { return (mTop + mBottom) / 2; }

    // The point of that index; the centre for a number outside 0..8.
    PMPoint GetPoint(PointIndex index) const;
    // Grows this rectangle to hold `other` as well (see the class comment for empty ones).
    void Union(const PMRect& other);
    // Moves the rectangle by (dx, dy).
    void MoveRel(PMReal dx, PMReal dy);
    // Moves the rectangle so that its top-left corner is `leftTop`, keeping its size.
    void MoveTo(const PMPoint& leftTop) { MoveRel(leftTop.X() - mLeft, leftTop.Y() - mTop); }
    // Keep the top-left corner.
    void SetWidth(PMReal width) { mRight = mLeft + width; }
    void SetHeight(PMReal height) { mBottom = mTop + height; }

    friend bool operator==(const PMRect& a, const PMRect& b);
    friend bool operator!=(const PMRect& a, const PMRect& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const PMRect& rect);

private:
    PMReal mLeft = 0.0;
    PMReal mTop = 0.0;
    PMReal mRight = 0.0;
    PMReal mBottom = 0.0;
};

// The smallest rectangle that holds both (an empty one counts for nothing).
PMRect Union(const PMRect& a, const PMRect& b);
