/*
 * Keeps one page's rectangle and its items by record key. addItem gathers a record's placements
 * into one item, translate moves the page together with its items, and the XML text gives the
 * page-size box first, then the items in key order.
 */
#include "reports/rpt/PageDef.h"

#include "reports/rpt/XMLElement.h"

namespace rpt {

void PageDef::addItem(const std::string& recordKey, const std::string& fieldName,
                      const NRealRect& rect)
{
    const auto found = items.find(recordKey);
    if (found != items.end()) {
        // A later placement for the same key joins the existing item rather than replacing it.
        found->second->add(fieldName, rect);
        return;
    }
    items.emplace(recordKey, std::make_unique<ItemRef>(recordKey, fieldName, rect));
}

NRealRect PageDef::findItemRect(const std::string& recordKey) const
{
    const auto found = items.find(recordKey);
    // A record absent from this page gives an all-zero rectangle, which PageInfo::findItemRect
    // treats as not found.
    return found == items.end() ? NRealRect() : found->second->bounds;
}

void PageDef::translate(NReal dx, NReal dy)
{
    bounds.origin.x.value += dx.value;
    bounds.origin.y.value += dy.value;
    for (auto& entry : items) {
        entry.second->translate(dx, dy);
    }
}

std::string PageDef::toXMLText() const
{
    std::string text;
    writeXMLText([&text](const std::string& piece) { text += piece; });
    return text;
}

void PageDef::writeXMLText(const std::function<void(const std::string&)>& write) const
{
    write("<page-def index=\"" + std::to_string(index) + "\" >" +
          boundingBoxText(bounds, "page-size"));
    for (const auto& entry : items) {
        write(entry.second->toXMLText());
    }
    write("</page-def>");
}

}  // namespace rpt
