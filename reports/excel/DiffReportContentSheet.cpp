#include "reports/excel/DiffReportContentSheet.h"

#include "reports/excel/DiffReportDescriptionSheet.h"
#include "reports/excel/DiffReportStyles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

// Where the content sheet and the description sheet start (cell B2).
static constexpr std::int32_t kHeaderRow = 2;
static constexpr std::int32_t kFirstColumn = 2;
static constexpr std::int32_t kFirstRecordRow = kHeaderRow + 1;

std::vector<DiffReportColumn> MergeDiffReportColumns(const DiffReportTable& data,
                                                     const DiffReportTable& document)
{
    std::vector<DiffReportColumn> columns = data.GetColumns();
    std::set<DiffReportColumn> known(columns.begin(), columns.end());
    for (const DiffReportColumn& column : document.GetColumns()) {
        if (known.insert(column).second) {
            columns.push_back(column);
        }
    }
    return columns;
}

static bool isTemplateColumn(const DiffReportColumn& column, const std::string& templateField)
{
    return !templateField.empty() && column.kind == DiffReportColumnKind::kField &&
           column.fieldName == templateField;
}

// Whether the row holds a value in the column (a record's field it has, even an empty one).
static bool holds(const DiffReportTable::Row* row, const DiffReportColumn& column)
{
    return row != nullptr && row->find(column) != row->end();
}

bool DiffReportRowsEqual(const std::vector<DiffReportColumn>& columns,
                         const DiffReportTable::Row* dataRow,
                         const DiffReportTable::Row* documentRow, const std::string& templateField)
{
    return std::all_of(columns.begin(), columns.end(), [&](const DiffReportColumn& column) {
        if (isTemplateColumn(column, templateField)) {
            return true;
        }
        // A value the data holds and the document row lacks is missing, not an empty text.
        if (documentRow != nullptr && holds(dataRow, column) && !holds(documentRow, column)) {
            return false;
        }
        return GetDiffReportText(dataRow, column) == GetDiffReportText(documentRow, column);
    });
}

std::vector<std::string> MakeDiffReportHeaders(const std::vector<DiffReportColumn>& columns,
                                               const DiffReportTexts& texts)
{
    std::set<std::string> taken;
    for (const DiffReportColumn& column : columns) {
        switch (column.kind) {
        case DiffReportColumnKind::kId:
            taken.insert(texts.idColumn);
            break;
        case DiffReportColumnKind::kName:
            taken.insert(texts.nameColumn);
            break;
        case DiffReportColumnKind::kField:
            break;
        }
    }
    std::vector<std::string> headers;
    headers.reserve(columns.size());
    for (const DiffReportColumn& column : columns) {
        switch (column.kind) {
        case DiffReportColumnKind::kId:
            headers.push_back(texts.idColumn);
            break;
        case DiffReportColumnKind::kName:
            headers.push_back(texts.nameColumn);
            break;
        case DiffReportColumnKind::kField: {
            std::string header = column.fieldName;
            // An empty suffix could never make the header unique.
            while (taken.count(header) != 0 && !texts.fieldColumnSuffix.empty()) {
                header += texts.fieldColumnSuffix;
            }
            taken.insert(header);
            headers.push_back(std::move(header));
            break;
        }
        }
    }
    return headers;
}

// The fill of a column of a data record's pair. `dataHasColumn` tells whether the column is
// one of the data table's: a data record without that field reads as an empty text, as it
// always has; a column only the document's records have is the document's alone. A document
// record without the field lacks it (data only), unless the data record lacks it too.
static std::optional<RgbColor> pairFill(const DiffReportColumn& column, bool dataHasColumn,
                                        const DiffReportTable::Row& dataRow,
                                        const DiffReportTable::Row* documentRow)
{
    const auto dataValue = dataRow.find(column);
    const bool dataHolds = dataValue != dataRow.end();
    if (!dataHolds && !dataHasColumn) {
        return kDiffReportDocumentOnlyFill;
    }
    if (dataHolds && dataValue->second.excluded) {
        return kDiffReportExcludedFill;
    }
    if (documentRow != nullptr) {
        const auto documentValue = documentRow->find(column);
        if (documentValue != documentRow->end()) {
            const std::string& dataText = dataHolds ? dataValue->second.text : std::string();
            if (documentValue->second.text == dataText) {
                return std::nullopt;
            }
            return kDiffReportDifferentFill;
        }
        if (!dataHolds) {
            return std::nullopt;
        }
    }
    return kDiffReportDataOnlyFill;
}

bool WriteDiffReportSheets(const DiffReportTable& data, const DiffReportTable& document,
                           bool allRecords, const DiffReportTexts& texts,
                           const std::string& templateField, DiffReportCellSink& sink)
{
    if (!WriteDiffReportSheet(BuildDescriptionSheet(kHeaderRow, kFirstColumn, texts), sink) ||
        !sink.BeginSheet(texts.contentSheetTitle)) {
        return false;
    }
    const CellBorder upperBorder = MakeDottedBottomBorder();
    const CellBorder lowerBorder = MakeDottedTopBorder();
    const std::vector<DiffReportColumn> columns = MergeDiffReportColumns(data, document);
    const std::vector<std::string> headers = MakeDiffReportHeaders(columns, texts);
    const std::size_t dataColumns = data.GetColumns().size();
    const auto column = [](std::size_t i) { return kFirstColumn + static_cast<std::int32_t>(i); };

    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!sink.AddCell(DiffReportCell(kHeaderRow, column(i), headers[i], kDiffReportHeaderFill,
                                         MakeThinBorder(), CellFont{/*bold=*/true}))) {
            return false;
        }
    }
    std::vector<std::optional<RgbColor>> fills;
    fills.reserve(columns.size());
    std::int32_t row = kFirstRecordRow;
    for (const DiffReportTable::Row& keyRow : data.GetRows()) {
        // The first row of a key speaks for every row of that key.
        const std::string& key = GetDiffReportText(&keyRow, DiffReportColumn::Id());
        const DiffReportTable::Row& dataRow = *data.FindRowByKey(key);
        const DiffReportTable::Row* documentRow = document.FindRowByKey(key);
        if (!allRecords && DiffReportRowsEqual(columns, &dataRow, documentRow, templateField)) {
            continue;
        }
        // Row by row, so that the workbook takes each row whole and in order.
        fills.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            fills.push_back(pairFill(columns[i], i < dataColumns, dataRow, documentRow));
            if (!sink.AddCell(DiffReportCell(row, column(i),
                                             GetDiffReportText(&dataRow, columns[i]), fills[i],
                                             upperBorder))) {
                return false;
            }
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!sink.AddCell(DiffReportCell(row + 1, column(i),
                                             GetDiffReportText(documentRow, columns[i]), fills[i],
                                             lowerBorder))) {
                return false;
            }
        }
        row += 2;
    }
    for (const DiffReportTable::Row& keyRow : document.GetRows()) {
        const std::string& key = GetDiffReportText(&keyRow, DiffReportColumn::Id());
        if (data.FindRowByKey(key) != nullptr) {
            continue;
        }
        const DiffReportTable::Row& documentRow = *document.FindRowByKey(key);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!sink.AddCell(DiffReportCell(row, column(i), std::string(),
                                             kDiffReportDocumentOnlyFill, upperBorder))) {
                return false;
            }
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!sink.AddCell(DiffReportCell(row + 1, column(i),
                                             GetDiffReportText(&documentRow, columns[i]),
                                             kDiffReportDocumentOnlyFill, lowerBorder))) {
                return false;
            }
        }
        row += 2;
    }
    return true;
}

std::vector<DiffReportSheet> BuildDiffReportSheets(const DiffReportTable& data,
                                                   const DiffReportTable& document, bool allRecords,
                                                   const DiffReportTexts& texts,
                                                   const std::string& templateField)
{
    DiffReportSheetCollector collector;
    (void)WriteDiffReportSheets(data, document, allRecords, texts, templateField, collector);
    return collector.TakeSheets();
}
