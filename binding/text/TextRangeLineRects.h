#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/document/text/TextRange.h"

#include <vector>

// One rectangle per composed line that the range covers, in line order, in pasteboard
// coordinates: from the x where the range begins on that line (the line's own x position when
// it began on an earlier line) to the x where it ends on that line, over the line's height
// above its baseline. A line that begins where a non-empty range ends gets no rectangle. Empty for an invalid range, a story without composed lines, or a range
// that no line holds (overset text).
std::vector<PMRect> GetTextRangeLineRects(const InDesign::TextRange& range);
