#pragma once

#include "reports/excel/CellStyle.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// One cell of a difference report sheet: its place (1-based row and column, column 1 being
// "A"), its text (UTF-8, always written as text) and its style. A cell without fill, border or
// bold font is written plain.
class DiffReportCell {
public:
    DiffReportCell(std::int32_t row, std::int32_t column);
    DiffReportCell(std::int32_t row, std::int32_t column, std::string text);
    DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                   const CellBorder& border);
    DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                   const std::optional<RgbColor>& fill, const CellBorder& border);
    DiffReportCell(std::int32_t row, std::int32_t column, std::string text,
                   const std::optional<RgbColor>& fill, const CellBorder& border,
                   const CellFont& font);

    std::int32_t GetRow() const { return mRow; }
    std::int32_t GetColumn() const { return mColumn; }
    const std::string& GetText() const { return mText; }
    const CellStyle& GetStyle() const { return mStyle; }
    // The cell's reference in the sheet, such as "B2" or "AA10".
    std::string GetReference() const;

private:
    std::int32_t mRow;
    std::int32_t mColumn;
    std::string mText;
    CellStyle mStyle;
};

// The letters of a 1-based column number: 1 "A", 26 "Z", 27 "AA"; empty below 1.
std::string ColumnLetters(std::int32_t column);

// A sheet of the report: its title and its cells in the order they were made.
struct DiffReportSheet {
    std::string title;
    std::vector<DiffReportCell> cells;
};

// Takes the cells of a report as they are made: a sheet begun, then its cells row by row (a
// workbook written in constant memory takes no cell above the last row). False stops the
// writing: the sink keeps why.
class DiffReportCellSink {
public:
    virtual ~DiffReportCellSink() = default;
    [[nodiscard]] virtual bool BeginSheet(const std::string& title) = 0;
    [[nodiscard]] virtual bool AddCell(const DiffReportCell& cell) = 0;
};

// The sink that keeps the sheets and their cells in memory, as they were made.
class DiffReportSheetCollector : public DiffReportCellSink {
public:
    bool BeginSheet(const std::string& title) override;
    bool AddCell(const DiffReportCell& cell) override;
    std::vector<DiffReportSheet> TakeSheets() { return std::move(mSheets); }

private:
    std::vector<DiffReportSheet> mSheets;
};

// Hands the sheet's cells to the sink, after beginning the sheet.
[[nodiscard]] bool WriteDiffReportSheet(const DiffReportSheet& sheet, DiffReportCellSink& sink);

bool operator==(const DiffReportCell& a, const DiffReportCell& b);
std::ostream& operator<<(std::ostream& out, const DiffReportCell& cell);
