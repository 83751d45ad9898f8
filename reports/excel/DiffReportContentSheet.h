#pragma once

#include "reports/excel/DiffReportCell.h"
#include "reports/excel/DiffReportSide.h"
#include "reports/excel/DiffReportTable.h"
#include "reports/excel/DiffReportTexts.h"

#include <string>
#include <vector>

// The sheets of the Excel difference report, built from the data's side (T1) and the document's
// side (T2): the description sheet, then the content sheet. The content sheet has its header
// in row 2 from column B (grey fill, thin border, bold), then per record of the data a pair of
// rows, the data's values above the document's, both rows of a column with one fill: green for
// a column only the document's records have, grey for an excluded data value, none for equal
// texts, blue for different texts, red when the document lacks the record or the column. Then
// a pair per record only the document has: an empty upper row, every column green. With
// `allRecords` false a record whose two rows agree in every column (the template field
// `templateField` aside) is left out; a document-only record is always written. A document
// record lacks a column its record does not hold (red), also when the data's value is empty;
// an empty value it holds compares as text. Rows of one key are written as the first row of
// that key on their side.
//
// WriteDiffReportSheets reads the two sides a row at a time and hands the sheets to the sink
// cell by cell, row by row, as they are made (false when the sink refused one): it keeps the
// rows it writes no longer than their pair, and of the sides only the merged columns and each
// key's first row on either side. BuildDiffReportSheets keeps the sheets of two tables.
[[nodiscard]] bool WriteDiffReportSheets(DiffReportSide& data, DiffReportSide& document,
                                         bool allRecords, const DiffReportTexts& texts,
                                         const std::string& templateField,
                                         DiffReportCellSink& sink);
std::vector<DiffReportSheet> BuildDiffReportSheets(const DiffReportTable& data,
                                                   const DiffReportTable& document, bool allRecords,
                                                   const DiffReportTexts& texts,
                                                   const std::string& templateField);

// The data's columns in their order, then those of the document that the data lacks, in the
// document's order.
std::vector<DiffReportColumn> MergeDiffReportColumns(const std::vector<DiffReportColumn>& data,
                                                     const std::vector<DiffReportColumn>& document);
// The columns of T1 in their order, then those of T2 that T1 lacks, in T2's order.
std::vector<DiffReportColumn> MergeDiffReportColumns(const DiffReportTable& data,
                                                     const DiffReportTable& document);

// The header of each column: the ID and Name texts, and each field's name; a field whose name
// equals another column's header gets the field suffix appended (again, until it is unique).
std::vector<std::string> MakeDiffReportHeaders(const std::vector<DiffReportColumn>& columns,
                                               const DiffReportTexts& texts);
