#pragma once

#include "config/CsvFileReader.h"

#include <map>
#include <string>

// Writes the rows of a CSV data file (row 0 the header: item id, item name, then one column per
// field) as an edition data file, UTF-8 with an XML declaration naming "utf-8", indented by two
// blanks per level:
//   edition
//     sale-items label="" name="SHTINFCATEGORY"
//       sale-item create-date="" format-ref="item" update-date="" item-id item-name   (per row)
//         property index name value                  (per cell from the third on)
//     format-def
//       form id="item" name="商品情報"
//         field id name seq [image="true"]           (per header cell from the third on)
// "item-id" and "item-name" are written for the cells a row has; "image" when the header cell
// is one of the image field names (exact comparison); "index" and "seq" count from 0, so the
// first field is 2. Attribute values are escaped (& < > " and the tab). No rows: nothing is
// written and the answer is false. False too, with the reason in `errorText`, when the file
// cannot be written; a partly written file is then removed.
[[nodiscard]] bool WriteEditionXml(const std::string& path, const CsvRows& rows,
                                   const std::map<std::string, std::string>& imageFieldNames,
                                   std::string& errorText);
