/*
 * Prints points as "(x, y)" and rectangles as "(left, top, right, bottom)", reading each value
 * through the accessors.
 */
#include "host/core/PMRect.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const PMPoint& point)
{
    return out << "(" << point.X() << ", " << point.Y() << ")";
}

std::ostream& operator<<(std::ostream& out, const PMRect& rect)
{
    return out << "(" << rect.Left() << ", " << rect.Top() << ", " << rect.Right() << ", "
               << rect.Bottom() << ")";
}
