#pragma once

#include "reports/excel/DiffReportCell.h"

#include <functional>
#include <string>
#include <vector>

// Writes the sheets, in order, into a new ".xlsx" workbook at the UTF-8 path (the first sheet
// is the active one), every cell as text with its fill, border and font. True when the whole
// file was written. False, with the reason in `errorText` (when given), for an invalid or
// repeated sheet title, a cell the library refuses and a file that cannot be written; nothing
// is then left at the path that was not there before.
[[nodiscard]] bool WriteStyledWorkbook(const std::vector<DiffReportSheet>& sheets,
                                       const std::string& path, std::string* errorText = nullptr);

// The same for sheets made while they are written: `writeCells` hands every sheet and its cells
// to the workbook's sink as it makes them, so that no cell is kept once the workbook has it.
// False, with the reason, when `writeCells` or the workbook fails.
[[nodiscard]] bool WriteStreamedWorkbook(const std::string& path,
                                         const std::function<bool(DiffReportCellSink&)>& writeCells,
                                         std::string* errorText = nullptr);
