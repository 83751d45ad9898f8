/*
 * Parses a color element's name and value, turning a value that starts with "#" into red, green
 * and blue components. The digit helpers work on raw characters with no locale, and the element
 * refuses every child.
 */
#include "config/cfg/Color.h"

#include <ostream>

namespace cfg {

std::ostream& operator<<(std::ostream& out, const RGB& color)
{
    return out << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

Color::Color(const std::string& tagName) : DataObject(tagName) {}

void Color::clear()
{
    mName.clear();
    mValue.clear();
    // Resetting mRGB here is the only place the components return to 0.
    mRGB = RGB();
}

// Returns -1 for any character that is not a hexadecimal digit, which ends the pair early.
static std::int32_t hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The pair of characters at `position` (fewer when the text ends sooner) as a hexadecimal number.
static std::int32_t readHexPair(const std::string& text, std::size_t position)
{
    std::int32_t number = 0;
    // The loop is bounded both by the two characters and by the text's end. "#1G" gives red 1,
    // because 'G' stops the loop after '1'.
    for (std::size_t i = position; i < position + 2 && i < text.size(); ++i) {
        const std::int32_t digit = hexDigitValue(text[i]);
        if (digit < 0) {
            break;
        }
        number = number * 16 + digit;
    }
    return number;
}

RGB Color::parseColorValue(const std::string& value)
{
    const std::string digits = value.substr(0, 7);
    RGB rgb;
    // "#1A2B3C" gives red 26, green 43 and blue 60.
    rgb.red = readHexPair(digits, 1);
    rgb.green = readHexPair(digits, 3);
    rgb.blue = readHexPair(digits, 5);
    return rgb;
}

bool Color::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        mName = value;
        return true;
    }
    if (name == "value") {
        mValue = value;
        // A value without "#" leaves mRGB as it was, so components from an earlier "#" value
        // remain.
        if (!value.empty() && value[0] == '#') {
            mRGB = parseColorValue(value);
        }
        return true;
    }
    return false;
}

std::int32_t Color::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

}  // namespace cfg
