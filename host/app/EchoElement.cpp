/*
 * Keeps a parsed document whole for printing. EchoElement records every attribute in the order it
 * arrives and takes ownership of every non-null child. PrintTree walks that structure depth first
 * and writes one line per node, with text nodes quoted and escaped.
 */
#include "host/app/EchoElement.h"

#include "dataengine/xf/TextContents.h"

namespace vlhost {

EchoElement::EchoElement(const std::string& tagName) : DataObject(tagName)
{
}

bool EchoElement::onSetAttribute(const std::string& name, const std::string& value)
{
    // There is no check for a repeated name, so an attribute given twice is kept and printed
    // twice.
    mArrivals.emplace_back(name, value);
    return true;
}

std::int32_t EchoElement::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (child == nullptr) {
        return XF::kChildRefused;
    }
    // Moving empties the caller's pointer, so the element owns the child from here on.
    mChildren.push_back(std::move(child));
    return XF::kChildAdopted;
}

// Quotes a text on one line: backslash, quote and control characters are escaped.
static std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // Control characters other than these three pass through unchanged; for example, a"b
            // becomes "a\"b".
            out += c;
        }
    }
    return out + "\"";
}

void PrintTree(const XF::DataObject& object, std::ostream& out, int depth)
{
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (const auto* text = dynamic_cast<const XF::TextContents*>(&object)) {
        out << quoted(text->getText()) << '\n';
        return;
    }
    out << object.getTagName();
    const auto* element = dynamic_cast<const EchoElement*>(&object);
    // An object that is not an EchoElement prints its tag only, with no attributes and no
    // children.
    if (element == nullptr) {
        out << '\n';
        return;
    }
    for (const auto& [name, value] : element->getArrivals()) {
        out << ' ' << name << '=' << quoted(value);
    }
    out << '\n';
    for (const auto& child : element->getChildren()) {
        PrintTree(*child, out, depth + 1);
    }
}

}  // namespace vlhost
