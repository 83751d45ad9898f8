#include "reports/excel/DiffReportContentSheet.h"

#include "reports/excel/DiffReportDescriptionSheet.h"
#include "reports/excel/DiffReportStyles.h"
#include "reports/excel/DiffReportTableSide.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

// Where the content sheet and the description sheet start (cell B2).
static constexpr std::int32_t kHeaderRow = 2;
static constexpr std::int32_t kFirstColumn = 2;
static constexpr std::int32_t kFirstRecordRow = kHeaderRow + 1;

std::vector<DiffReportColumn> MergeDiffReportColumns(const std::vector<DiffReportColumn>& data,
                                                     const std::vector<DiffReportColumn>& document)
{
    std::vector<DiffReportColumn> columns = data;
    std::set<DiffReportColumn> known(columns.begin(), columns.end());
    for (const DiffReportColumn& column : document) {
        if (known.insert(column).second) {
            columns.push_back(column);
        }
    }
    return columns;
}

std::vector<DiffReportColumn> MergeDiffReportColumns(const DiffReportTable& data,
                                                     const DiffReportTable& document)
{
    return MergeDiffReportColumns(data.GetColumns(), document.GetColumns());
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

// The place of a column among a side's own columns, when the side has no such column.
static constexpr std::size_t kNoSidePlace = static_cast<std::size_t>(-1);

// Where each of the columns is among the side's columns.
static std::vector<std::size_t> placesOfColumns(const std::vector<DiffReportColumn>& columns,
                                                const std::vector<DiffReportColumn>& sideColumns)
{
    std::map<DiffReportColumn, std::size_t> sidePlaces;
    for (std::size_t place = 0; place < sideColumns.size(); ++place) {
        sidePlaces.emplace(sideColumns[place], place);
    }
    std::vector<std::size_t> places;
    places.reserve(columns.size());
    for (const DiffReportColumn& column : columns) {
        const auto found = sidePlaces.find(column);
        places.push_back(found == sidePlaces.end() ? kNoSidePlace : found->second);
    }
    return places;
}

namespace {

// The first row of a key on each side (kNoSidePlace when the side has none).
struct DiffReportKeyRows {
    std::size_t data = kNoSidePlace;
    std::size_t document = kNoSidePlace;
};

// The record pairs of the content sheet, read from the two sides a record at a time and written
// at once: only the current pair's two rows are kept, beside each key's first rows.
class DiffReportPairWriter {
public:
    DiffReportPairWriter(DiffReportSide& data, DiffReportSide& document,
                         const std::vector<DiffReportColumn>& columns,
                         const std::string& templateField, DiffReportCellSink& sink);

    // A pair per data record, in order, from `row` on; with `allRecords` false only those whose
    // rows differ. Then a pair per record only the document has. False when the sink refused a
    // cell.
    [[nodiscard]] bool WriteDataRecords(bool allRecords, std::int32_t& row);
    [[nodiscard]] bool WriteDocumentOnlyRecords(std::int32_t& row);

private:
    const DiffReportSlot* dataSlot(std::size_t column) const
    {
        return mDataRow.FindSlot(mDataPlaces[column]);
    }
    const DiffReportSlot* documentSlot(std::size_t column) const
    {
        return mHasDocumentRow ? mDocumentRow.FindSlot(mDocumentPlaces[column]) : nullptr;
    }
    bool rowsEqual() const;
    std::optional<RgbColor> fillOf(std::size_t column) const;
    [[nodiscard]] bool writeRow(std::int32_t row, const CellBorder& border, bool documentSide,
                                bool blank);
    std::int32_t sheetColumn(std::size_t column) const
    {
        return kFirstColumn + static_cast<std::int32_t>(column);
    }

    DiffReportSide& mData;
    DiffReportSide& mDocument;
    DiffReportCellSink& mSink;
    std::size_t mColumnCount;
    // Per column of the report: its place among each side's columns, and whether it is the
    // template field's.
    std::vector<std::size_t> mDataPlaces;
    std::vector<std::size_t> mDocumentPlaces;
    std::vector<bool> mTemplateColumns;
    // Every key of either side, as the sides keep its text, with its first rows.
    std::unordered_map<std::string_view, DiffReportKeyRows> mKeys;
    CellBorder mUpperBorder = MakeDottedBottomBorder();
    CellBorder mLowerBorder = MakeDottedTopBorder();
    // The pair being written: its two rows and each column's fill.
    DiffReportRow mDataRow;
    DiffReportRow mDocumentRow;
    bool mHasDocumentRow = false;
    std::vector<std::optional<RgbColor>> mFills;
};

DiffReportPairWriter::DiffReportPairWriter(DiffReportSide& data, DiffReportSide& document,
                                           const std::vector<DiffReportColumn>& columns,
                                           const std::string& templateField,
                                           DiffReportCellSink& sink)
    : mData(data),
      mDocument(document),
      mSink(sink),
      mColumnCount(columns.size()),
      mDataPlaces(placesOfColumns(columns, data.GetColumns())),
      mDocumentPlaces(placesOfColumns(columns, document.GetColumns()))
{
    for (const DiffReportColumn& column : columns) {
        mTemplateColumns.push_back(!templateField.empty() &&
                                   column.kind == DiffReportColumnKind::kField &&
                                   column.fieldName == templateField);
    }
    mKeys.reserve(data.GetRowCount() + document.GetRowCount());
    for (std::size_t row = 0; row < data.GetRowCount(); ++row) {
        mKeys.emplace(data.GetKey(row), DiffReportKeyRows{row, kNoSidePlace});
    }
    for (std::size_t row = 0; row < document.GetRowCount(); ++row) {
        DiffReportKeyRows& rows = mKeys[document.GetKey(row)];
        if (rows.document == kNoSidePlace) {
            rows.document = row;
        }
    }
    mFills.resize(mColumnCount);
}

// Whether the two rows have the same text in every column but the template field's, and the
// document row holds every value the data row holds (a missing value is not an empty text);
// excluded values take part. Without a document row every text of it is empty.
bool DiffReportPairWriter::rowsEqual() const
{
    static const std::string kNoText;
    for (std::size_t column = 0; column < mColumnCount; ++column) {
        if (mTemplateColumns[column]) {
            continue;
        }
        const DiffReportSlot* dataValue = dataSlot(column);
        const DiffReportSlot* documentValue = documentSlot(column);
        if (mHasDocumentRow && dataValue != nullptr && documentValue == nullptr) {
            return false;
        }
        if ((dataValue != nullptr ? dataValue->GetText() : kNoText) !=
            (documentValue != nullptr ? documentValue->GetText() : kNoText)) {
            return false;
        }
    }
    return true;
}

// The fill of a column of a data record's pair. A data record without the field of a data
// column reads as an empty text, as it always has; a column only the document's records have is
// the document's alone. A document record without the field lacks it (data only), unless the
// data record lacks it too.
std::optional<RgbColor> DiffReportPairWriter::fillOf(std::size_t column) const
{
    const DiffReportSlot* dataValue = dataSlot(column);
    if (dataValue == nullptr && mDataPlaces[column] == kNoSidePlace) {
        return kDiffReportDocumentOnlyFill;
    }
    if (dataValue != nullptr && dataValue->excluded) {
        return kDiffReportExcludedFill;
    }
    if (mHasDocumentRow) {
        if (const DiffReportSlot* documentValue = documentSlot(column)) {
            static const std::string kNoText;
            const std::string& dataText = dataValue != nullptr ? dataValue->GetText() : kNoText;
            if (documentValue->GetText() == dataText) {
                return std::nullopt;
            }
            return kDiffReportDifferentFill;
        }
        if (dataValue == nullptr) {
            return std::nullopt;
        }
    }
    return kDiffReportDataOnlyFill;
}

// One row of a pair, each column with its fill: the data's texts or the document's, or none.
bool DiffReportPairWriter::writeRow(std::int32_t row, const CellBorder& border, bool documentSide,
                                    bool blank)
{
    static const std::string kBlank;
    for (std::size_t column = 0; column < mColumnCount; ++column) {
        const DiffReportSlot* value = blank          ? nullptr
                                      : documentSide ? documentSlot(column)
                                                     : dataSlot(column);
        if (!mSink.AddCell(DiffReportCell(row, sheetColumn(column),
                                          value != nullptr ? value->GetText() : kBlank,
                                          mFills[column], border))) {
            return false;
        }
    }
    return true;
}

bool DiffReportPairWriter::WriteDataRecords(bool allRecords, std::int32_t& row)
{
    for (std::size_t record = 0; record < mData.GetRowCount(); ++record) {
        // The first row of a key speaks for every row of that key.
        const DiffReportKeyRows& rows = mKeys.find(mData.GetKey(record))->second;
        mData.ReadRow(rows.data, mDataRow);
        mHasDocumentRow = rows.document != kNoSidePlace;
        if (mHasDocumentRow) {
            mDocument.ReadRow(rows.document, mDocumentRow);
        }
        if (!allRecords && rowsEqual()) {
            continue;
        }
        for (std::size_t column = 0; column < mColumnCount; ++column) {
            mFills[column] = fillOf(column);
        }
        // Row by row, so that the workbook takes each row whole and in order.
        if (!writeRow(row, mUpperBorder, /*documentSide=*/false, /*blank=*/false) ||
            !writeRow(row + 1, mLowerBorder, /*documentSide=*/true, /*blank=*/false)) {
            return false;
        }
        row += 2;
    }
    return true;
}

bool DiffReportPairWriter::WriteDocumentOnlyRecords(std::int32_t& row)
{
    std::fill(mFills.begin(), mFills.end(), kDiffReportDocumentOnlyFill);
    mHasDocumentRow = true;
    for (std::size_t record = 0; record < mDocument.GetRowCount(); ++record) {
        const DiffReportKeyRows& rows = mKeys.find(mDocument.GetKey(record))->second;
        if (rows.data != kNoSidePlace) {
            continue;
        }
        mDocument.ReadRow(rows.document, mDocumentRow);
        if (!writeRow(row, mUpperBorder, /*documentSide=*/true, /*blank=*/true) ||
            !writeRow(row + 1, mLowerBorder, /*documentSide=*/true, /*blank=*/false)) {
            return false;
        }
        row += 2;
    }
    return true;
}

}  // namespace

bool WriteDiffReportSheets(DiffReportSide& data, DiffReportSide& document, bool allRecords,
                           const DiffReportTexts& texts, const std::string& templateField,
                           DiffReportCellSink& sink)
{
    if (!WriteDiffReportSheet(BuildDescriptionSheet(kHeaderRow, kFirstColumn, texts), sink) ||
        !sink.BeginSheet(texts.contentSheetTitle)) {
        return false;
    }
    const std::vector<DiffReportColumn> columns =
        MergeDiffReportColumns(data.GetColumns(), document.GetColumns());
    const std::vector<std::string> headers = MakeDiffReportHeaders(columns, texts);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!sink.AddCell(DiffReportCell(kHeaderRow, kFirstColumn + static_cast<std::int32_t>(i),
                                         headers[i], kDiffReportHeaderFill, MakeThinBorder(),
                                         CellFont{/*bold=*/true}))) {
            return false;
        }
    }
    DiffReportPairWriter pairs(data, document, columns, templateField, sink);
    std::int32_t row = kFirstRecordRow;
    return pairs.WriteDataRecords(allRecords, row) && pairs.WriteDocumentOnlyRecords(row);
}

std::vector<DiffReportSheet> BuildDiffReportSheets(const DiffReportTable& data,
                                                   const DiffReportTable& document, bool allRecords,
                                                   const DiffReportTexts& texts,
                                                   const std::string& templateField)
{
    DiffReportTableSide dataSide(data);
    DiffReportTableSide documentSide(document);
    DiffReportSheetCollector collector;
    (void)WriteDiffReportSheets(dataSide, documentSide, allRecords, texts, templateField,
                                collector);
    return collector.TakeSheets();
}
