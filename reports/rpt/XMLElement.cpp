/*
 * Builds the XML report's element and attribute text. setAttribute keeps each element's attributes
 * sorted by name, and every text path goes through appendAttributeText, which escapes each value
 * byte by byte through referenceOf: startTagText, emptyElementText, attributesText and
 * boundingBoxText all do. attributeValueAsRead gives the text a reader gets back from that
 * escaping. roundReportNumber turns the bounding box's coordinates into whole pixels.
 */
#include "reports/rpt/XMLElement.h"

#include "reports/rpt/NReal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

namespace rpt {

void XMLElement::setAttribute(const std::string& name, const std::string& value)
{
    // lower_bound finds the first pair whose name is not less than the wanted one. A match there
    // means the name is already set; otherwise inserting at that spot keeps the list sorted. For
    // example, with "id" and "seq" set, "name" goes between them.
    const auto at = std::lower_bound(attributes.begin(), attributes.end(), name,
                                     [](const std::pair<std::string, std::string>& set,
                                        const std::string& wanted) { return set.first < wanted; });
    if (at != attributes.end() && at->first == name) {
        at->second = value;
    } else {
        attributes.emplace(at, name, value);
    }
}

std::string XMLElement::attributesText() const
{
    std::string text;
    appendAttributes(text);
    return text;
}

void XMLElement::appendAttributes(std::string& text) const
{
    for (const auto& [name, value] : attributes) {
        appendAttributeText(text, name, value);
    }
}

std::string XMLElement::elementText(const char* end) const
{
    std::string text;
    text.reserve(64);
    text += '<';
    text += tag;
    // The space after the tag, or the one after the last attribute, plus the leading space of
    // `end` gives two spaces before the close, as in "<field-set id=\"3\"  >".
    text += ' ';
    appendAttributes(text);
    text += end;
    return text;
}

std::string XMLElement::emptyElementText() const
{
    return elementText(" />");
}

std::string XMLElement::startTagText() const
{
    return elementText(" >");
}

std::string escapeAttributeValue(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    appendEscapedAttributeValue(text, escaped);
    return escaped;
}

// The bytes escaping drops: the controls XML 1.0 forbids.
static bool isDroppedByEscaping(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

std::string attributeValueAsRead(const std::string& text)
{
    // When no byte would be dropped, the text is returned as it is and nothing is filtered.
    if (std::none_of(text.begin(), text.end(), isDroppedByEscaping)) {
        return text;
    }
    std::string read;
    read.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(read),
                 [](char c) { return !isDroppedByEscaping(c); });
    return read;
}

// The reference a byte is written as; null for a byte written as it is. Escaping drops a byte
// whose reference is empty.
static const char* referenceOf(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    // Written raw, an XML reader would hand these back as spaces (attribute value
    // normalisation); as character references they are read back as they are.
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        // Bytes from 0x80 up, such as those of multi-byte UTF-8 characters, are not below 0x20
        // after the unsigned cast, so they are written raw.
        return isDroppedByEscaping(c) ? "" : nullptr;
    }
}

void appendEscapedAttributeValue(const std::string& text, std::string& escaped)
{
    // The runs of bytes written as they are go in whole.
    std::size_t run = 0;
    // `run` marks where the current stretch of raw bytes starts. For "a&b", i=1 appends "a" and
    // then "&amp;", and sets run to 2; the append after the loop adds "b". An empty reference
    // appends nothing, which is how a byte gets dropped.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* reference = referenceOf(text[i])) {
            escaped.append(text, run, i - run);
            escaped += reference;
            run = i + 1;
        }
    }
    escaped.append(text, run, std::string::npos);
}

void appendAttributeText(std::string& text, std::string_view name, const std::string& value)
{
    text += name;
    text += "=\"";
    appendEscapedAttributeValue(value, text);
    text += "\" ";
}

int roundReportNumber(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Adding half with the value's sign, then truncating: 2.5 gives 3.0 and so 3, while -0.3 gives
    // -0.8 and so 0.
    const double rounded = std::trunc(value + std::copysign(0.5, value));
    // The clamp is symmetric, so the result is never INT_MIN and std::abs in boundingBoxText
    // cannot overflow. Infinities land in these clamps too.
    constexpr double kLargest = std::numeric_limits<int>::max();
    if (rounded >= kLargest) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= -kLargest) {
        return -std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

std::string boundingBoxText(const NRealRect& rect, const std::string& name)
{
    char numbers[128];
    // The fixed text is 62 characters and each of the four numbers is at most 11, so 106
    // characters plus the terminator fit in 128.
    std::snprintf(numbers, sizeof numbers,
                  "left=\"%dpx\" top=\"%dpx\" width=\"%dpx\" height=\"%dpx\" unit=\"pixcel\" />",
                  roundReportNumber(rect.left()), roundReportNumber(rect.top()),
                  std::abs(roundReportNumber(rect.width())),
                  std::abs(roundReportNumber(rect.height())));
    std::string text = "<bounding-box ";
    appendAttributeText(text, "name", name);
    text += numbers;
    return text;
}

}  // namespace rpt
