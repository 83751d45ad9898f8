#pragma once

#include "reports/rpt/ItemRef.h"
#include "reports/rpt/NReal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rpt {

// One page of the report's page model: its place in the document (from 0 over all spreads),
// its rectangle, and the records placed on it by record key (byte-wise order). The page owns
// its items.
class PageDef {
public:
    PageDef(std::int32_t index, const NRealRect& bounds) : index(index), bounds(bounds) {}
    virtual ~PageDef() = default;
    PageDef(const PageDef&) = delete;
    PageDef& operator=(const PageDef&) = delete;

    // Adds the placement to the record's item, making the item on its first placement.
    void addItem(const std::string& recordKey, const std::string& fieldName, const NRealRect& rect);
    // The bounds of the record's item; all zero when the record is not on this page.
    NRealRect findItemRect(const std::string& recordKey) const;
    // Moves the page's and every item's rectangles by (dx, dy); sizes stay.
    void translate(NReal dx, NReal dy);
    // <page-def index="N" >, the "page-size" box, every item in key order, </page-def>.
    std::string toXMLText() const;
    // The same text handed to `write` piece by piece (an item at a time), never made whole.
    void writeXMLText(const std::function<void(const std::string&)>& write) const;

    std::int32_t index;
    NRealRect bounds;
    std::map<std::string, std::unique_ptr<ItemRef>> items;
};

}  // namespace rpt
