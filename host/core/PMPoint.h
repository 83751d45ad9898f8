#pragma once

#include "host/core/Types.h"

#include <iosfwd>

// A point (x, y) in some coordinate space; y grows downwards. A value type; equality is exact.
class PMPoint {
public:
    constexpr PMPoint() = default;
    constexpr PMPoint(PMReal x, PMReal y) : mX(x), mY(y) {}

    constexpr PMReal X() const { return mX; }
    constexpr PMReal Y() const { return mY; }
    void X(PMReal x) { mX = x; }
    void Y(PMReal y) { mY = y; }

    friend constexpr bool operator==(const PMPoint& a, const PMPoint& b)
    {
        return a.mX == b.mX && a.mY == b.mY;
    }
    friend constexpr bool operator!=(const PMPoint& a, const PMPoint& b) { return !(a == b); }
    friend constexpr PMPoint operator+(const PMPoint& a, const PMPoint& b)
    {
        return PMPoint(a.mX + b.mX, a.mY + b.mY);
    }
    friend constexpr PMPoint operator-(const PMPoint& a, const PMPoint& b)
    {
        return PMPoint(a.mX - b.mX, a.mY - b.mY);
    }

private:
    PMReal mX = 0.0;
    PMReal mY = 0.0;
};

// "(x, y)".
std::ostream& operator<<(std::ostream& out, const PMPoint& point);
