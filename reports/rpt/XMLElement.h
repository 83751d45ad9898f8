#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NRealRect;

namespace rpt {

// One element of the XML report as text: a tag and its attributes, written in byte-wise order
// of their names (the order they were set in does not matter), each value escaped and followed
// by one space. The tag and the names are written as they are.
class XMLElement {
public:
    explicit XMLElement(std::string tag) : tag(std::move(tag)) {}
    virtual ~XMLElement() = default;
    XMLElement(const XMLElement&) = default;
    XMLElement& operator=(const XMLElement&) = default;

    // Inserts the pair, replacing the value of a name already set.
    void setAttribute(const std::string& name, const std::string& value);
    // name="escaped value" and one space, per attribute; empty without attributes.
    std::string attributesText() const;
    // "<tag attributes />" and "<tag attributes >" (two spaces before the end with attributes).
    std::string emptyElementText() const;
    std::string startTagText() const;

    std::string tag;
    // By name, byte-wise: a short sorted list, cheaper to fill than a tree for the few
    // attributes of an element.
    std::vector<std::pair<std::string, std::string>> attributes;

private:
    // The attributes' text appended to `text`, as attributesText() answers it.
    void appendAttributes(std::string& text) const;
    // "<tag attributes" and `end`, made in one string.
    std::string elementText(const char* end) const;
};

// The text as an XML attribute value: "&", "<", ">", the double quote and "'" become their
// entity references ("&amp;" already in the text is escaped again); tab, line feed and carriage
// return become the character references "&#9;", "&#10;" and "&#13;", so that every XML reader
// reads them back as they were (written raw, they would be read as spaces); the other
// characters XML 1.0 forbids (controls below 0x20) are dropped.
std::string escapeAttributeValue(const std::string& text);
// The same appended to `escaped`.
void appendEscapedAttributeValue(const std::string& text, std::string& escaped);
// One attribute as every line of the report writes it: name="escaped value" and one space,
// appended to `text`. The name is written as it is. The one attribute writer of the report: the
// elements (XMLElement) and the lines made in place (ReportLines.h, boundingBoxText, ItemRef)
// all write theirs here.
void appendAttributeText(std::string& text, std::string_view name, const std::string& value);
// The text as every XML reader reads back its escaped form: the characters escaping drops (the
// controls below 0x20 but tab, line feed and carriage return) left out, the rest as it was.
std::string attributeValueAsRead(const std::string& text);

// A number of the report rounded to the nearest whole number, halves away from zero (2.5 gives
// 3, -2.5 gives -3, -0.3 gives 0); held to the 32-bit range, and 0 for a value that is not a
// number.
int roundReportNumber(double value);

// <bounding-box name="..." left="Lpx" top="Tpx" width="Wpx" height="Hpx" unit="pixcel" />:
// left and top rounded with their sign, width and height rounded and then made positive; the
// name escaped.
std::string boundingBoxText(const NRealRect& rect, const std::string& name);

}  // namespace rpt
