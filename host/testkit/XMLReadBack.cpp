/*
 * Prints a document's XML structure by walking its element tree depth-first from the root.
 * DescribeElement writes each element's line, made of its tag, its attributes and the content text
 * from DescribeContent, and then recurses into the children with one more level of indent.
 */
#include "host/testkit/XMLReadBack.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/testkit/XMLActions.h"

#include <sstream>

namespace host {

static std::string UTF8(const WideString& text)
{
    return StringUtils::ConvertWideStringToUTF8(text);
}

static std::string DescribeContent(const IIDXMLElement& element, const ItemNamer& nameOf)
{
    using ContentKind = IIDXMLElement::ContentKind;
    // The story is read once before the switch; the story, text range and table cases all use it.
    const UID story = element.GetStory();
    switch (element.GetContentKind()) {
    case ContentKind::kNone:
        return std::string();
    case ContentKind::kPageItem: {
        const UID item = element.GetContentItem();
        // Without a namer the item prints by UID, e.g. UID 12 gives " -> #12".
        return " -> " + (nameOf ? nameOf(item) : "#" + std::to_string(item.Get()));
    }
    case ContentKind::kStory:
        return " -> story #" + std::to_string(story.Get());
    case ContentKind::kTextRange:
        return " -> text of story #" + std::to_string(story.Get());
    case ContentKind::kTable:
        return " -> table #" + std::to_string(element.GetContentItem().Get()) + " in story #" +
               std::to_string(story.Get());
    }
    // A content kind not handled by the switch adds no content text.
    return std::string();
}

static void DescribeElement(const XMLReference& reference, const ItemNamer& nameOf, int depth,
                            std::ostringstream& out)
{
    InterfacePtr<IIDXMLElement> element(reference.Instantiate());
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    // An element that cannot be instantiated prints as a "(missing ...)" line, and its children
    // are not visited.
    if (!element) {
        out << "(missing " << reference << ")\n";
        return;
    }
    out << UTF8(element->GetTagString());
    for (int32 i = 0; i < element->GetAttributeCount(); ++i) {
        const WideString name = element->GetAttributeNameAt(i);
        out << " " << UTF8(name) << "=\"" << UTF8(element->GetAttributeValue(name)) << "\"";
    }
    out << DescribeContent(*element, nameOf) << "\n";
    for (int32 i = 0; i < element->GetChildCount(); ++i) {
        DescribeElement(element->GetNthChild(i), nameOf, depth + 1, out);
    }
}

std::string DescribeStructure(const IDocument* document, const ItemNamer& nameOf)
{
    const XMLReference root = XMLActions::RootOf(document);
    std::ostringstream out;
    // With no valid root the result is an empty string.
    if (root.GetUID().IsValid()) {
        DescribeElement(root, nameOf, 0, out);
    }
    return out.str();
}

}  // namespace host
