/*
 * Turns CSV rows into a fixed order of sink calls. EmitEditionElements opens edition and
 * sale-items, hands each data row to emitRecord, then wraps emitForm in format-def. Attributes are
 * pairs of pointers to the file-scope constants and to the rows' own cells, so nothing is copied
 * and the rows must stay unchanged while the sink runs. An element started with empty set gets no
 * endElement, so each emitter decides emptiness once and closes only what it left open.
 */
#include "config/EditionElements.h"

#include <algorithm>
#include <vector>

namespace {

// Element and attribute names, and the fixed values, of a converted file.
const std::string kEdition = "edition";
const std::string kSaleItems = "sale-items";
const std::string kSaleItem = "sale-item";
const std::string kProperty = "property";
const std::string kFormatDef = "format-def";
const std::string kForm = "form";
const std::string kField = "field";
const std::string kLabel = "label";
const std::string kName = "name";
const std::string kCreateDate = "create-date";
const std::string kFormatRef = "format-ref";
const std::string kUpdateDate = "update-date";
const std::string kItemId = "item-id";
const std::string kItemName = "item-name";
const std::string kIndex = "index";
const std::string kValue = "value";
const std::string kId = "id";
const std::string kSeq = "seq";
const std::string kImage = "image";
const std::string kEmpty;
const std::string kTrueText = "true";
// The form every converted record uses, and its display name.
const std::string kConvertedFormId = "item";
const std::string kConvertedFormName =
    "\xE5\x95\x86\xE5\x93\x81\xE6\x83\x85\xE5\xA0\xB1";  // "商品情報"
// The name of the one record set of a converted file.
const std::string kConvertedRecordSetName = "SHTINFCATEGORY";

// Index of the first field column: the item id and item name columns come before.
constexpr std::size_t kFirstFieldColumn = 2;

using Attribute = EditionElementSink::Attribute;

}  // namespace

static void emitRecord(const CsvRow& row, const CsvRow& header,
                       const std::vector<std::string>& columnNumbers, EditionElementSink& sink)
{
    // The array has room for the three fixed attributes plus item-id and item-name. The count
    // grows only for cells the row has, so a one-cell row gives four attributes.
    Attribute attributes[5] = {
        {&kCreateDate, &kEmpty}, {&kFormatRef, &kConvertedFormId}, {&kUpdateDate, &kEmpty}};
    std::size_t count = 3;
    if (row.size() > 0) {
        attributes[count++] = {&kItemId, &row[0]};
    }
    if (row.size() > 1) {
        attributes[count++] = {&kItemName, &row[1]};
    }
    // A row with no cell past the item name, such as a 2-cell row, becomes a self-closed
    // sale-item, and no endElement is sent for it.
    const bool empty = row.size() <= kFirstFieldColumn;
    sink.startElement(kSaleItem, attributes, count, empty, 2);
    if (empty) {
        return;
    }
    for (std::size_t c = kFirstFieldColumn; c < row.size(); ++c) {
        // A cell beyond the header's length gets an empty name instead of reading past the header.
        const Attribute property[3] = {{&kIndex, &columnNumbers[c]},
                                       {&kName, c < header.size() ? &header[c] : &kEmpty},
                                       {&kValue, &row[c]}};
        sink.startElement(kProperty, property, 3, /*empty=*/true, 3);
    }
    sink.endElement(kSaleItem, 2);
}

static void emitForm(const CsvRow& header, const std::vector<std::string>& columnNumbers,
                     const std::map<std::string, std::string>& imageFieldNames,
                     EditionElementSink& sink)
{
    const Attribute form[2] = {{&kId, &kConvertedFormId}, {&kName, &kConvertedFormName}};
    const bool empty = header.size() <= kFirstFieldColumn;
    sink.startElement(kForm, form, 2, empty, 2);
    if (empty) {
        return;
    }
    for (std::size_t c = kFirstFieldColumn; c < header.size(); ++c) {
        const Attribute field[4] = {{&kId, &header[c]},
                                    {&kName, &header[c]},
                                    {&kSeq, &columnNumbers[c]},
                                    {&kImage, &kTrueText}};
        // image is the last attribute, so passing 3 drops it when the header cell is not a key of
        // the map. The map's values are not used here.
        const std::size_t count = imageFieldNames.count(header[c]) != 0 ? 4 : 3;
        sink.startElement(kField, field, count, /*empty=*/true, 3);
    }
    sink.endElement(kForm, 2);
}

void EmitEditionElements(const CsvRows& rows,
                         const std::map<std::string, std::string>& imageFieldNames,
                         EditionElementSink& sink)
{
    // Requires at least one row, the header, because front() is taken before any check.
    const CsvRow& header = rows.front();
    // The column numbers as texts, made once: every row's cells use them.
    std::size_t columns = header.size();
    // The numbers cover the widest row, so a row longer than the header still finds its index
    // texts. For example, a 4-cell header and a 6-cell row give "0" to "5".
    for (const CsvRow& row : rows) {
        columns = std::max(columns, row.size());
    }
    std::vector<std::string> columnNumbers(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        columnNumbers[c] = std::to_string(c);
    }

    sink.startElement(kEdition, nullptr, 0, /*empty=*/false, 0);
    const Attribute saleItems[2] = {{&kLabel, &kEmpty}, {&kName, &kConvertedRecordSetName}};
    // With only the header row, sale-items is self-closed, so its endElement is skipped.
    const bool noRecords = rows.size() == 1;
    sink.startElement(kSaleItems, saleItems, 2, noRecords, 1);
    if (!noRecords) {
        for (std::size_t r = 1; r < rows.size(); ++r) {
            emitRecord(rows[r], header, columnNumbers, sink);
        }
        sink.endElement(kSaleItems, 1);
    }
    sink.startElement(kFormatDef, nullptr, 0, /*empty=*/false, 1);
    emitForm(header, columnNumbers, imageFieldNames, sink);
    sink.endElement(kFormatDef, 1);
    sink.endElement(kEdition, 0);
}
