/*
 * Prints cell styles as readable text: a colour as six upper-case hex digits, a border kind by
 * name, and a style as its fill, its four borders and, when set, bold.
 */
#include "reports/excel/CellStyle.h"

#include <iomanip>

std::ostream& operator<<(std::ostream& out, const RgbColor& color)
{
    // The stream's flags and fill are restored afterwards, so hex, upper case and the '0' fill do
    // not carry over into later output. For example, red 255, green 0, blue 16 prints FF0010.
    const std::ios::fmtflags flags = out.flags();
    const char fill = out.fill();
    out << std::uppercase << std::hex << std::setfill('0') << std::setw(6) << color.ToHex();
    out.flags(flags);
    out.fill(fill);
    return out;
}

std::ostream& operator<<(std::ostream& out, BorderLineKind kind)
{
    switch (kind) {
    case BorderLineKind::kNone:
        return out << "none";
    case BorderLineKind::kThin:
        return out << "thin";
    case BorderLineKind::kDotted:
        return out << "dotted";
    }
    // A value outside the three enumerators prints "?".
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, const CellBorder& border)
{
    return out << "left " << border.left << ", right " << border.right << ", top " << border.top
               << ", bottom " << border.bottom;
}

std::ostream& operator<<(std::ostream& out, const CellStyle& style)
{
    out << "fill ";
    if (style.fill) {
        out << *style.fill;
    } else {
        out << "none";
    }
    return out << "; border " << style.border << (style.font.bold ? "; bold" : "");
}
