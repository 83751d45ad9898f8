#pragma once

#include "reports/rpt/NReal.h"

#include <map>
#include <string>
#include <vector>

namespace rpt {

// One data record placed on one page of the report: the placements of its data fields there,
// their joint bounds and the joint bounds per field name.
class ItemRef {
public:
    ItemRef(std::string recordKey, const std::string& fieldName, const NRealRect& rect);
    virtual ~ItemRef() = default;
    ItemRef(const ItemRef&) = default;
    ItemRef& operator=(const ItemRef&) = default;

    // Adds one placement: to the list, to the bounds and to the field name's bounds.
    void add(const std::string& fieldName, const NRealRect& rect);
    // Moves every rectangle by (dx, dy); sizes stay.
    void translate(NReal dx, NReal dy);
    // <item-ref idref="..." >, the "item-size" box of the bounds, one box per field name in
    // name order, </item-ref>; one line, values escaped.
    std::string toXMLText() const;

    std::string idref;
    std::vector<NRealRect> rects;
    NRealRect bounds;
    std::map<std::string, NRealRect> fieldRects;
};

}  // namespace rpt
