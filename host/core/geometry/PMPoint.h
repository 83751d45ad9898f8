#pragma once

#include "host/core/base/Types.h"

#include <ostream>

// A point (x, y) in some coordinate space; in pasteboard coordinates y grows downwards. A
// copyable value. Comparisons allow kGeometryTolerance in each coordinate, so that values that
// went through a matrix and back still compare equal.
constexpr PMReal kGeometryTolerance = 1e-8;

class PMPoint {
public:
    constexpr PMPoint() = default;
    constexpr PMPoint(PMReal x, PMReal y) : mX(x), mY(y) {}

    constexpr PMReal X() const { return mX; }
    constexpr PMReal Y() const { return mY; }
    PMReal& X() { return mX; }
    PMReal& Y() { return mY; }

    friend constexpr PMPoint operator+(const PMPoint& a, const PMPoint& b)
    {
        return PMPoint(a.mX + b.mX, a.mY + b.mY);
    }
    friend constexpr PMPoint operator-(const PMPoint& a, const PMPoint& b)
    {
        return PMPoint(a.mX - b.mX, a.mY - b.mY);
    }
    friend bool operator==(const PMPoint& a, const PMPoint& b);
    friend bool operator!=(const PMPoint& a, const PMPoint& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const PMPoint& point);

private:
    PMReal mX = 0.0;
    PMReal mY = 0.0;
};

// Whether two reals differ by at most kGeometryTolerance.
bool IsNearlyEqual(PMReal a, PMReal b);
