#pragma once

#include "config/CsvFileReader.h"
#include "dataengine/xf/TreeBuilder.h"

#include <cstddef>
#include <map>
#include <string>

// The elements of the edition data file that the rows of a CSV data file make (row 0 the
// header: item id, item name, then one column per field), handed to a sink in document order:
//   edition
//     sale-items label="" name="SHTINFCATEGORY"
//       sale-item create-date="" format-ref="item" update-date="" item-id item-name   (per row)
//         property index name value                  (per cell from the third on)
//     format-def
//       form id="item" name="商品情報"
//         field id name seq [image="true"]           (per header cell from the third on)
// "item-id" and "item-name" are given for the cells a row has; "image" when the header cell is
// one of the image field names (exact comparison); "index" and "seq" count from 0, so the first
// field is 2. The one description serves both the edition file written for the rows and the tree
// built straight from them, so the two always agree.
class EditionElementSink {
public:
    using Attribute = XF::TreeBuilder::Attribute;

    virtual ~EditionElementSink() = default;

    // An element `depth` levels below the document ("edition" is 0) with its attributes in
    // order; `empty` when nothing is inside it (no endElement follows for it then).
    virtual void startElement(const std::string& name, const Attribute* attributes,
                              std::size_t count, bool empty, int depth) = 0;
    // Ends the innermost element that was not empty.
    virtual void endElement(const std::string& name, int depth) = 0;
};

// Hands the elements of `rows` (not empty) to `sink`.
void EmitEditionElements(const CsvRows& rows,
                         const std::map<std::string, std::string>& imageFieldNames,
                         EditionElementSink& sink);
