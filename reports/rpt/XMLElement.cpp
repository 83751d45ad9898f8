#include "reports/rpt/XMLElement.h"

#include "reports/rpt/NReal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rpt {

void XMLElement::setAttribute(const std::string& name, const std::string& value)
{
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
        text += name;
        text += "=\"";
        text += escapeAttributeValue(value);
        text += "\" ";
    }
}

std::string XMLElement::elementText(const char* end) const
{
    std::string text;
    text.reserve(64);
    text += '<';
    text += tag;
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
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        // Written raw, an XML reader would hand these back as spaces (attribute value
        // normalisation); as character references they are read back as they are.
        case '\t':
            escaped += "&#9;";
            break;
        case '\n':
            escaped += "&#10;";
            break;
        case '\r':
            escaped += "&#13;";
            break;
        default:
            if (byte >= 0x20) {
                escaped += c;
            }
            break;
        }
    }
    return escaped;
}

int roundReportNumber(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::trunc(value + std::copysign(0.5, value));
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
    std::snprintf(numbers, sizeof numbers,
                  "\" left=\"%dpx\" top=\"%dpx\" width=\"%dpx\" height=\"%dpx\" unit=\"pixcel\" />",
                  roundReportNumber(rect.left()), roundReportNumber(rect.top()),
                  std::abs(roundReportNumber(rect.width())),
                  std::abs(roundReportNumber(rect.height())));
    return "<bounding-box name=\"" + escapeAttributeValue(name) + numbers;
}

}  // namespace rpt
