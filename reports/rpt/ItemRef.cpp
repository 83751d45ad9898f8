/*
 * Gathers one record's field placements on a page. The constructor records the first placement,
 * add joins each later one into the overall bounds and into its field name's box, translate shifts
 * them all together, and toXMLText writes the overall box followed by one box per name.
 */
#include "reports/rpt/ItemRef.h"

#include "reports/rpt/XMLElement.h"

namespace rpt {

static void moveRect(NRealRect& rect, NReal dx, NReal dy)
{
    rect.origin.x.value += dx.value;
    rect.origin.y.value += dy.value;
}

ItemRef::ItemRef(std::string recordKey, const std::string& fieldName, const NRealRect& rect)
    : idref(std::move(recordKey)), bounds(rect)
{
    add(fieldName, rect);
}

void ItemRef::add(const std::string& fieldName, const NRealRect& rect)
{
    rects.push_back(rect);
    bounds = bounds.unionWith(rect);
    const auto found = fieldRects.find(fieldName);
    if (found == fieldRects.end()) {
        fieldRects.emplace(fieldName, rect);
    } else {
        // A repeated field name widens its box: placements (0, 0, 10 x 10) and (20, 0, 10 x 10)
        // for the same name give (0, 0, 30 x 10), and rects keeps both.
        found->second = found->second.unionWith(rect);
    }
}

void ItemRef::translate(NReal dx, NReal dy)
{
    moveRect(bounds, dx, dy);
    for (NRealRect& rect : rects) {
        moveRect(rect, dx, dy);
    }
    for (auto& entry : fieldRects) {
        moveRect(entry.second, dx, dy);
    }
}

std::string ItemRef::toXMLText() const
{
    std::string text = "<item-ref ";
    appendAttributeText(text, "idref", idref);
    text += ">";
    text += boundingBoxText(bounds, "item-size");
    for (const auto& [name, rect] : fieldRects) {
        text += boundingBoxText(rect, name);
    }
    return text + "</item-ref>";
}

}  // namespace rpt
