#pragma once

#include "host/core/base/Types.h"

#include <iosfwd>

// A colour of the device RGB space, each component from 0 to 1. A value type; equality is
// exact.
struct RGBColor {
    PMReal mRed = 0.0;
    PMReal mGreen = 0.0;
    PMReal mBlue = 0.0;

    friend constexpr bool operator==(const RGBColor& a, const RGBColor& b)
    {
        return a.mRed == b.mRed && a.mGreen == b.mGreen && a.mBlue == b.mBlue;
    }
    friend constexpr bool operator!=(const RGBColor& a, const RGBColor& b) { return !(a == b); }
};

// "rgb(r, g, b)".
std::ostream& operator<<(std::ostream& out, const RGBColor& color);
