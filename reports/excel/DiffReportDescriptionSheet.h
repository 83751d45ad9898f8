#pragma once

#include "reports/excel/DiffReportCell.h"
#include "reports/excel/DiffReportTexts.h"

#include <cstdint>

// The first sheet of the Excel difference report, the legend of the content sheet's colours,
// laid out from the start cell (the report uses row 2, column 2, so its first cell is B2):
// the colour title; two rows lower a table of colour and meaning with a header row and the
// rows equal (no fill), different, data only, document only and excluded, every cell of it
// thin-bordered; ten rows below the start the data title, two rows further the data message.
DiffReportSheet BuildDescriptionSheet(std::int32_t startRow, std::int32_t startColumn,
                                      const DiffReportTexts& texts);
