/*
 * Stream output of the three components, separated by commas.
 */
#include "config/VLRGBColor.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const VLRGBColor& color)
{
    return out << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}
