#pragma once

#include "host/core/base/Types.h"

#include <iosfwd>

// A colour as the plug-in's panels use it: red, green and blue, each from 0 to 1.
struct VLRGBColor {
    PMReal red = 0.0;
    PMReal green = 0.0;
    PMReal blue = 0.0;
};

inline bool operator==(const VLRGBColor& a, const VLRGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
inline bool operator!=(const VLRGBColor& a, const VLRGBColor& b)
{
    return !(a == b);
}

// Prints "(r, g, b)", so that a failing test shows the colour.
std::ostream& operator<<(std::ostream& out, const VLRGBColor& color);
