#include "reports/excel/StyledWorkbookWriter.h"

#include "reports/excel/XlsxWorkbook.h"

static bool writeSheets(XlsxWorkbook& workbook, const std::vector<DiffReportSheet>& sheets)
{
    for (const DiffReportSheet& sheet : sheets) {
        if (!workbook.AddSheet(sheet.title)) {
            return false;
        }
        for (const DiffReportCell& cell : sheet.cells) {
            if (!workbook.WriteText(cell.GetRow(), cell.GetColumn(), cell.GetText(),
                                    cell.GetStyle())) {
                return false;
            }
        }
    }
    return true;
}

bool WriteStyledWorkbook(const std::vector<DiffReportSheet>& sheets, const std::string& path,
                         std::string* errorText)
{
    XlsxWorkbook workbook(path);
    // A workbook left unclosed after a failure is discarded.
    const bool written = writeSheets(workbook, sheets) && workbook.Close();
    if (errorText != nullptr) {
        *errorText = workbook.GetErrorText();
    }
    return written;
}
