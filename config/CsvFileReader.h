#pragma once

#include "config/DataLoadFailure.h"

#include <string>
#include <string_view>
#include <vector>

// Reading a CSV data file for the conversion into an edition file. A line ends at "\n", "\r\n" or
// a lone "\r" (older spreadsheet exports), mixed in one file too. A line is one row, unless a
// quotation mark is open at its end: a quoted cell may hold line breaks (as spreadsheet programs
// write multi-line texts), which stay in the cell as "\n" whichever line end they were. Cells are split at commas, a double
// quotation mark switches quoting on and off and is dropped, a comma inside quotes belongs to the
// cell, spaces stay, and inside quotes a doubled quotation mark stands for one literal mark.

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

// The cells of one row's text (without its line end; line breaks inside quotes belong to their
// cell). The empty text has no cell; a text ending in "," has a last empty cell. `unclosedQuote`,
// when given, tells whether the text ended inside quotes (the rest is then in the last cell).
CsvRow SplitCsvCells(std::string_view line, bool* unclosedQuote = nullptr);

// The rows of a CSV data file as UTF-8, row 0 being the header, ready to convert:
// - the bytes are made UTF-8 text by the encoding the file's byte order mark or `encodingName`
//   (the name of "vlEncodeDef.conf") says (DecodeCsvText), and split into lines at "\n",
//   "\r\n" and a lone "\r" (so each line break inside a quoted cell becomes "\n");
// - blank lines and lines whose cells are all empty are skipped;
// - empty cells beyond the header's last column are dropped (a line ending in ",");
// - a column whose name makes no data field's tag gets a warning (CsvHeaderCheck.h).
// Fails, with the failure filled in and `rows` emptied, for: a file that cannot be read, an
// encoding name iconv does not know (also written to the trace log), bytes that are not text of
// the encoding, a quotation mark that the file never closes, a control character (other than
// the tab and the line breaks inside quotes) or U+FFFE or U+FFFF (no XML file may hold them),
// lines that cannot be told apart (U+0085, U+2028 or U+2029 outside quotes: lines ended that way
// would glue the records into the header), a file without header, a header of fewer than two
// cells (item id and item name), a row with more cells than the header, an empty or repeated
// item id. Failures name the physical line (1-based) of the file; one about a row names the line
// the row starts on.
[[nodiscard]] bool ParseCsvFile(const std::string& path, const std::string& encodingName,
                                CsvRows& rows, DataLoadFailure& failure);
