/*
 * Adapts an XlsxWorkbook to the DiffReportCellSink interface, so that cell producers write
 * straight into the workbook. WriteStreamedWorkbook runs a caller's callback against that sink and
 * closes the workbook only when the callback succeeded. It then reports replaced characters and
 * turns any failure into error text. WriteStyledWorkbook feeds a ready list of sheets through the
 * same path.
 */
#include "reports/excel/StyledWorkbookWriter.h"

#include "host/core/files/WholeFile.h"
#include "reports/XMLCharacters.h"
#include "reports/excel/XlsxWorkbook.h"

namespace {

// The workbook as a sink of cells.
class WorkbookCellSink : public DiffReportCellSink {
public:
    explicit WorkbookCellSink(XlsxWorkbook& workbook) : mWorkbook(workbook) {}
    bool BeginSheet(const std::string& title) override { return mWorkbook.AddSheet(title); }
    bool AddCell(const DiffReportCell& cell) override
    {
        // Every cell is written as text with its style, at the row and column the cell itself
        // carries.
        return mWorkbook.WriteText(cell.GetRow(), cell.GetColumn(), cell.GetText(),
                                   cell.GetStyle());
    }

private:
    XlsxWorkbook& mWorkbook;
};

}  // namespace

bool WriteStreamedWorkbook(const std::string& path,
                           const std::function<bool(DiffReportCellSink&)>& writeCells,
                           std::string* errorText)
{
    XlsxWorkbook workbook(path);
    WorkbookCellSink sink(workbook);
    // A workbook left unclosed after a failure is discarded.
    const bool written = writeCells(sink) && workbook.Close();
    // Told among the host's problems, as the file problems of the workbook's writer are.
    if (written && workbook.GetReplacedCharacterCount() > 0) {
        // Replaced characters are reported only after a successful close, so a failed workbook
        // raises no such report.
        host::ReportFileProblem(
            "Excel difference report: " +
            DescribeReplacedCharacters(path, workbook.GetReplacedCharacterCount()));
    }
    // On success errorText still receives the workbook's text, which may be empty.
    if (errorText != nullptr) {
        *errorText = workbook.GetErrorText();
        // The generic text covers a callback that returned false without the workbook recording
        // any reason.
        if (!written && errorText->empty()) {
            *errorText = "the cells of \"" + path + "\" could not be made";
        }
    }
    return written;
}

bool WriteStyledWorkbook(const std::vector<DiffReportSheet>& sheets, const std::string& path,
                         std::string* errorText)
{
    return WriteStreamedWorkbook(
        path,
        [&sheets](DiffReportCellSink& sink) {
            // Sheets go in order, and the first that fails ends the loop: later sheets are never
            // started and the workbook is not closed.
            for (const DiffReportSheet& sheet : sheets) {
                if (!WriteDiffReportSheet(sheet, sink)) {
                    return false;
                }
            }
            return true;
        },
        errorText);
}
