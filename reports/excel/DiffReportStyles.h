#pragma once

#include "reports/excel/CellStyle.h"

#include <cstdint>
#include <optional>

// The fills and borders of the Excel difference report, shared by its two sheets.

// Fill colours: the content sheet's header and the colours of a record pair's column.
inline constexpr RgbColor kDiffReportHeaderFill{217, 217, 217};
inline constexpr RgbColor kDiffReportDifferentFill{87, 103, 255};
inline constexpr RgbColor kDiffReportDataOnlyFill{222, 108, 108};
inline constexpr RgbColor kDiffReportDocumentOnlyFill{0, 176, 80};
inline constexpr RgbColor kDiffReportExcludedFill{166, 166, 166};

BorderLineKind MakeThinBorderSide();
BorderLineKind MakeDottedBorderSide();
// Thin on all four sides.
CellBorder MakeThinBorder();
// Thin left, right and top, dotted bottom: the upper row of a record pair.
CellBorder MakeDottedBottomBorder();
// Thin left, right and bottom, dotted top: the lower row of a record pair.
CellBorder MakeDottedTopBorder();

// The fill for a document-check flag word (bits 1 equal, 2 data only, 4 document only, 8
// different): grey when excluded; blue for 8; green for 4 and red for 2 without 1; blue for 1
// with 4; none otherwise (1 alone, or no bit).
std::optional<RgbColor> GetDiffReportFillColor(std::uint32_t flags, bool excluded);
