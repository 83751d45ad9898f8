#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a workbook's writer put in one sheet: the rows that hold a cell and the cells (a cell
// with a text or a style; a plain empty one is not written).
struct XlsxSheetCounts {
    std::int64_t rows = 0;
    std::int64_t cells = 0;
};

// Reads a finished ".xlsx" archive back before it is installed: the archive's directory, every
// part inflated whole with its size and CRC checked, every XML part (".xml", ".rels", the
// worksheets too) parsed to its end by expat (so a character XML does not allow fails it), and
// each worksheet part ("xl/worksheets/sheetN.xml", N from 1 in the order the
// sheets were added) holding exactly the rows and cells of `sheets[N - 1]`, no sheet missing.
// A part the library built in a temporary file whose writes failed is empty, cut short or
// short of rows, and fails here. Empty when the archive is whole, otherwise why not ("the part
// \"xl/worksheets/sheet2.xml\" holds 10 rows and 60 cells instead of 6002 rows and 36012
// cells", ...).
std::string CheckXlsxArchive(const std::string& path, const std::vector<XlsxSheetCounts>& sheets);
