#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <tuple>

// The look of one cell of a report workbook, as small copyable values: a solid fill colour (none
// when empty), a line kind per border side and the font weight. Equal styles make the same
// cell format, so they compare and order member by member.

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // 0xRRGGBB.
    std::uint32_t ToHex() const { return (red << 16U) | (green << 8U) | blue; }
};

enum class BorderLineKind {
    kNone,
    kThin,
    kDotted,
};

struct CellBorder {
    BorderLineKind left = BorderLineKind::kNone;
    BorderLineKind right = BorderLineKind::kNone;
    BorderLineKind top = BorderLineKind::kNone;
    BorderLineKind bottom = BorderLineKind::kNone;
};

struct CellFont {
    bool bold = false;
};

struct CellStyle {
    std::optional<RgbColor> fill;
    CellBorder border;
    CellFont font;
};

inline bool operator==(const RgbColor& a, const RgbColor& b)
{
    return a.ToHex() == b.ToHex();
}
inline bool operator!=(const RgbColor& a, const RgbColor& b)
{
    return !(a == b);
}
inline bool operator<(const RgbColor& a, const RgbColor& b)
{
    return a.ToHex() < b.ToHex();
}

inline bool operator==(const CellBorder& a, const CellBorder& b)
{
    return std::tie(a.left, a.right, a.top, a.bottom) == std::tie(b.left, b.right, b.top, b.bottom);
}
inline bool operator!=(const CellBorder& a, const CellBorder& b)
{
    return !(a == b);
}
inline bool operator<(const CellBorder& a, const CellBorder& b)
{
    return std::tie(a.left, a.right, a.top, a.bottom) < std::tie(b.left, b.right, b.top, b.bottom);
}

inline bool operator==(const CellFont& a, const CellFont& b)
{
    return a.bold == b.bold;
}
inline bool operator!=(const CellFont& a, const CellFont& b)
{
    return !(a == b);
}

inline bool operator==(const CellStyle& a, const CellStyle& b)
{
    return a.fill == b.fill && a.border == b.border && a.font == b.font;
}
inline bool operator!=(const CellStyle& a, const CellStyle& b)
{
    return !(a == b);
}
inline bool operator<(const CellStyle& a, const CellStyle& b)
{
    return std::tie(a.fill, a.border, a.font.bold) < std::tie(b.fill, b.border, b.font.bold);
}

std::ostream& operator<<(std::ostream& out, const RgbColor& color);
std::ostream& operator<<(std::ostream& out, BorderLineKind kind);
std::ostream& operator<<(std::ostream& out, const CellBorder& border);
std::ostream& operator<<(std::ostream& out, const CellStyle& style);
