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

bool DiffReportRowsEqual(const std::vector<DiffReportColumn>& columns,
                         const DiffReportTable::Row* dataRow,
                         const DiffReportTable::Row* documentRow, const std::string& templateField)
{
    return std::all_of(columns.begin(), columns.end(), [&](const DiffReportColumn& column) {
        return isTemplateColumn(column, templateField) ||
               GetDiffReportText(dataRow, column) == GetDiffReportText(documentRow, column);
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

// The fill of a column of a data record's pair.
static std::optional<RgbColor> pairFill(const DiffReportColumn& column,
                                        const DiffReportTable::Row& dataRow,
                                        const DiffReportTable::Row* documentRow)
{
    const auto dataValue = dataRow.find(column);
    if (dataValue == dataRow.end()) {
        return kDiffReportDocumentOnlyFill;
    }
    if (dataValue->second.excluded) {
        return kDiffReportExcludedFill;
    }
    if (documentRow != nullptr) {
        const auto documentValue = documentRow->find(column);
        if (documentValue != documentRow->end()) {
            if (documentValue->second.text == dataValue->second.text) {
                return std::nullopt;
            }
            return kDiffReportDifferentFill;
        }
    }
    return kDiffReportDataOnlyFill;
}

std::vector<DiffReportSheet> BuildDiffReportSheets(const DiffReportTable& data,
                                                   const DiffReportTable& document, bool allRecords,
                                                   const DiffReportTexts& texts,
                                                   const std::string& templateField)
{
    const CellBorder upperBorder = MakeDottedBottomBorder();
    const CellBorder lowerBorder = MakeDottedTopBorder();
    const std::vector<DiffReportColumn> columns = MergeDiffReportColumns(data, document);
    const std::vector<std::string> headers = MakeDiffReportHeaders(columns, texts);

    DiffReportSheet content;
    content.title = texts.contentSheetTitle;
    std::vector<DiffReportCell>& cells = content.cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells.emplace_back(kHeaderRow, kFirstColumn + static_cast<std::int32_t>(i), headers[i],
                           kDiffReportHeaderFill, MakeThinBorder(), CellFont{/*bold=*/true});
    }
    // A pair of rows per record of either side and the header row.
    const std::size_t pairs = data.GetRows().size() + document.GetRows().size();
    cells.reserve(columns.size() * (2 * pairs + 1));
    std::vector<std::optional<RgbColor>> fills;
    fills.reserve(columns.size());
    std::int32_t row = kFirstRecordRow;
    for (const std::string& key : data.GetKeyColumnTexts()) {
        const DiffReportTable::Row* dataRow = data.FindRowByKey(key);
        const DiffReportTable::Row* documentRow = document.FindRowByKey(key);
        if (!allRecords && DiffReportRowsEqual(columns, dataRow, documentRow, templateField)) {
            continue;
        }
        // Row by row, so that the workbook takes each row whole and in order.
        fills.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            fills.push_back(pairFill(columns[i], *dataRow, documentRow));
            cells.emplace_back(row, kFirstColumn + static_cast<std::int32_t>(i),
                               GetDiffReportText(dataRow, columns[i]), fills[i], upperBorder);
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells.emplace_back(row + 1, kFirstColumn + static_cast<std::int32_t>(i),
                               GetDiffReportText(documentRow, columns[i]), fills[i], lowerBorder);
        }
        row += 2;
    }
    for (const std::string& key : document.GetKeyColumnTexts()) {
        if (data.FindRowByKey(key) != nullptr) {
            continue;
        }
        const DiffReportTable::Row* documentRow = document.FindRowByKey(key);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells.emplace_back(row, kFirstColumn + static_cast<std::int32_t>(i), std::string(),
                               kDiffReportDocumentOnlyFill, upperBorder);
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells.emplace_back(row + 1, kFirstColumn + static_cast<std::int32_t>(i),
                               GetDiffReportText(documentRow, columns[i]),
                               kDiffReportDocumentOnlyFill, lowerBorder);
        }
        row += 2;
    }
    std::vector<DiffReportSheet> sheets;
    sheets.push_back(BuildDescriptionSheet(kHeaderRow, kFirstColumn, texts));
    sheets.push_back(std::move(content));
    return sheets;
}
