/*
 * Lays out the legend sheet as a flat list of cells, each with its row and column. The colour
 * title sits at the start cell, then a bordered two-column table of colour swatch and meaning,
 * then the data title and message at fixed offsets below. The swatches take their fills from
 * GetDiffReportFillColor, so the legend shows the same colours as the content sheet.
 */
#include "reports/excel/DiffReportDescriptionSheet.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "reports/excel/DiffReportStyles.h"

#include <string>
#include <utility>
#include <vector>

// Rows of the legend below the start row.
static constexpr std::int32_t kLegendHeaderOffset = 2;
// The legend's last row is start + 7 (header at +2, four flag rows at +3 to +6, excluded at +7),
// so the data title at +10 leaves two blank rows.
static constexpr std::int32_t kDataTitleOffset = 10;
static constexpr std::int32_t kDataMessageOffset = 12;

DiffReportSheet BuildDescriptionSheet(std::int32_t startRow, std::int32_t startColumn,
                                      const DiffReportTexts& texts)
{
    const CellBorder thin = MakeThinBorder();
    const std::int32_t meaningColumn = startColumn + 1;
    DiffReportSheet sheet;
    sheet.title = texts.descriptionSheetTitle;
    std::vector<DiffReportCell>& cells = sheet.cells;
    cells.emplace_back(startRow, startColumn, texts.colorTitle);
    std::int32_t row = startRow + kLegendHeaderOffset;
    cells.emplace_back(row, startColumn, texts.colorHeader, thin);
    cells.emplace_back(row, meaningColumn, texts.meaningHeader, thin);
    // Each meaning with the document-check flag that the content sheet colours it by.
    const std::pair<std::int32_t, const std::string*> legend[] = {
        {TF::kDiffEqual, &texts.equalMessage},
        {TF::kDiffDifferent, &texts.differentMessage},
        {TF::kNoDifferenceState, &texts.dataOnlyMessage},
        {TF::kDiffDocumentOnly, &texts.documentOnlyMessage},
    };
    for (const auto& [flag, message] : legend) {
        ++row;
        // A swatch has no text, only its fill. For kDiffEqual alone GetDiffReportFillColor answers
        // no fill, so the "equal" swatch stays blank apart from its border.
        const auto fill = GetDiffReportFillColor(static_cast<std::uint32_t>(flag), false);
        cells.emplace_back(row, startColumn, std::string(), fill, thin);
        cells.emplace_back(row, meaningColumn, *message, thin);
    }
    ++row;
    // With `excluded` true the flag word is not looked at, so 0 still yields the grey excluded
    // fill.
    cells.emplace_back(row, startColumn, std::string(), GetDiffReportFillColor(0, true), thin);
    cells.emplace_back(row, meaningColumn, texts.excludedMessage, thin);
    cells.emplace_back(startRow + kDataTitleOffset, startColumn, texts.dataTitle);
    cells.emplace_back(startRow + kDataMessageOffset, startColumn, texts.dataMessage);
    return sheet;
}
