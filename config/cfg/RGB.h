#pragma once

#include <cstdint>
#include <iosfwd>

namespace cfg {

// A colour of the configuration as three components, each 0 to 255 when it comes from a valid
// "#RRGGBB" value.
struct RGB {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

inline bool operator==(const RGB& a, const RGB& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
inline bool operator!=(const RGB& a, const RGB& b)
{
    return !(a == b);
}

// Prints "(r, g, b)", so that a failing test shows the colour.
std::ostream& operator<<(std::ostream& out, const RGB& color);

}  // namespace cfg
