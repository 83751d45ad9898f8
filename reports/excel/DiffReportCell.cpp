/*
 * Builds the cells of a difference report sheet and hands them to sinks. The shorter
 * DiffReportCell constructors all delegate to the full one, which fills in no fill, no border and
 * normal weight. GetReference joins ColumnLetters with the row number. DiffReportSheetCollector
 * keeps the sheets in memory in order, and WriteDiffReportSheet replays a kept sheet into any
 * sink, stopping at the first refusal.
 */
#include "reports/excel/DiffReportCell.h"

#include <algorithm>
#include <utility>

DiffReportCell::DiffReportCell(std::int32_t row, std::int32_t column)
    : DiffReportCell(row, column, std::string())
{}

DiffReportCell::DiffReportCell(std::int32_t row, std::int32_t column, std::string text)
    : DiffReportCell(row, column, std::move(text), std::nullopt, CellBorder{}, CellFont{})
{}

DiffReportCell::DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                               const CellBorder& border)
    : DiffReportCell(row, column, std::move(text), std::nullopt, border, CellFont{})
{}

DiffReportCell::DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                               const std::optional<RgbColor>& fill, const CellBorder& border)
    : DiffReportCell(row, column, std::move(text), fill, border, CellFont{})
{}

DiffReportCell::DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                               const std::optional<RgbColor>& fill, const CellBorder& border,
                               const CellFont& font)
    : mRow(row), mColumn(column), mText(std::move(text)), mStyle{fill, border, font}
{}

std::string DiffReportCell::GetReference() const
{
    // For example, row 10 and column 27 give "AA10"; a column below 1 gives no letters, so the
    // reference is the row number alone.
    return ColumnLetters(mColumn) + std::to_string(mRow);
}

std::string ColumnLetters(std::int32_t column)
{
    constexpr std::int32_t kLetters = 26;
    std::string letters;
    // Bijective base 26: there is no zero digit, "Z" is followed by "AA".
    for (std::int32_t rest = column; rest > 0; rest = (rest - 1) / kLetters) {
        letters.push_back(static_cast<char>('A' + (rest - 1) % kLetters));
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

bool DiffReportSheetCollector::BeginSheet(const std::string& title)
{
    // Each call starts a new sheet, even when the title repeats, and later cells go to it.
    mSheets.push_back(DiffReportSheet{title, {}});
    return true;
}

bool DiffReportSheetCollector::AddCell(const DiffReportCell& cell)
{
    // A cell before any BeginSheet is refused, since no sheet exists to hold it.
    if (mSheets.empty()) {
        return false;
    }
    mSheets.back().cells.push_back(cell);
    return true;
}

bool WriteDiffReportSheet(const DiffReportSheet& sheet, DiffReportCellSink& sink)
{
    if (!sink.BeginSheet(sheet.title)) {
        return false;
    }
    for (const DiffReportCell& cell : sheet.cells) {
        if (!sink.AddCell(cell)) {
            return false;
        }
    }
    return true;
}

bool operator==(const DiffReportCell& a, const DiffReportCell& b)
{
    // Equal cells match in place, text and whole style, fill included.
    return a.GetRow() == b.GetRow() && a.GetColumn() == b.GetColumn() &&
           a.GetText() == b.GetText() && a.GetStyle() == b.GetStyle();
}

std::ostream& operator<<(std::ostream& out, const DiffReportCell& cell)
{
    return out << cell.GetReference() << " \"" << cell.GetText() << "\" (" << cell.GetStyle()
               << ")";
}
