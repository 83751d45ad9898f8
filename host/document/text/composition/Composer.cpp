/*
 * Turns a story's text, attribute runs and column sizes into lines, column spans and table
 * placements. Measure first gives every index an advance, a line height, and whether it takes
 * room. BreakLine and LineHeight then cut lines from those metrics, Compose fills the columns in
 * order, and ComposeTable lays out tables, passing each cell through ComposeCell. The advances are
 * kept in the Composition, so RunsOfLine can later split any line into attribute runs and their
 * positions without measuring again.
 */
#include "host/document/text/composition/Composer.h"

#include "host/document/text/attributes/AttributeRuns.h"

#include <algorithm>

namespace host {

// Slack added to every width and height limit, so that sums meant to equal the limit exactly still
// fit despite rounding.
static constexpr PMReal kEps = 1e-8;
static constexpr UTF32TextChar kMarker = 0xFEFF;
// The table characters (table/ITableModel.h).
static constexpr UTF32TextChar kTableAnchor = 0xE0A0;
static constexpr UTF32TextChar kCellEnd = 0xE0A1;
static constexpr UTF32TextChar kRowEnd = 0xE0A2;
static constexpr UTF32TextChar kTableEnd = 0xE0A3;

// Relies on the four table characters forming the contiguous range kTableAnchor..kTableEnd.
static bool IsTableCharacter(UTF32TextChar c)
{
    return c >= kTableAnchor && c <= kTableEnd;
}

// Decides both the advance factor in Measure and the CJK break opportunity in BreakLine; U+3000 is
// full width and also a break space.
bool IsFullWidth(UTF32TextChar c)
{
    return (c >= 0x3000 && c <= 0x303F) ||  // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||  // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  //
           (c >= 0x20000 && c <= 0x3FFFF);  // ideographs, supplementary planes
}

static bool IsLineEnd(UTF32TextChar c)
{
    return c == 0x000D || c == 0x000A || c == 0x2029 || c == 0x2028;
}

static bool IsBreakSpace(UTF32TextChar c)
{
    return c == 0x0020 || c == 0x0009 || c == 0x3000;
}

// The advance and the line height of every index.
struct Metrics {
    std::vector<PMReal> mAdvances;
    std::vector<PMReal> mHeights;
    // False for markers, table characters, line ends and the last index (the end-of-story
    // character). Such indices keep advance 0 but still get a height.
    std::vector<bool> mTakesRoom;
};

static Metrics Measure(const std::u32string& text, const AttributeRuns& attributes)
{
    const std::size_t length = text.size();
    Metrics metrics{std::vector<PMReal>(length, 0.0), std::vector<PMReal>(length, 0.0),
                    std::vector<bool>(length, false)};
    // Runs are taken to lie end to end from index 0, so the index carries over from one run to the
    // next. Indices after the last run keep height 0 and take no room.
    std::size_t index = 0;
    for (const AttributeRuns::Run& run : attributes.GetRuns()) {
        const TextAttributes& values = run.mAttributes;
        const PMReal pointSize = values.ValueOf(kTextAttrPointSizeBoss).value_or(12.0);
        const PMReal horizontalScale = values.ValueOf(kTextAttrHorizontalScaleBoss).value_or(1.0);
        const PMReal verticalScale = values.ValueOf(kTextAttrVerticalScaleBoss).value_or(1.0);
        const PMReal tracking = values.ValueOf(kTextAttrTrackingBoss).value_or(0.0);
        const PMReal leading = values.ValueOf(kTextAttrLeadingBoss).value_or(-1.0);
        const PMReal autoLeading = values.ValueOf(kTextAttrAutoLeadingBoss).value_or(1.2);
        // For example, 10 pt with the leading unset (-1) and auto-leading 1.2 gives 12. An
        // explicit leading of 14 with vertical scale 0.5 gives 7.
        const PMReal lineHeight =
            (leading < 0.0 ? pointSize * autoLeading : leading) * verticalScale;
        // Clamped so that runs covering more than the text never index past it.
        const std::size_t end = std::min(length, index + static_cast<std::size_t>(run.mLength));
        for (; index < end; ++index) {
            const UTF32TextChar c = text[index];
            metrics.mHeights[index] = lineHeight;
            if (c == kMarker || IsTableCharacter(c) || IsLineEnd(c) || index + 1 == length) {
                continue;
            }
            metrics.mTakesRoom[index] = true;
            // For example, 10 pt, scale 1 and tracking 0.1 em give a Latin letter 10 x 0.5 + 1 = 6
            // and a kanji 10 + 1 = 11.
            metrics.mAdvances[index] =
                pointSize * horizontalScale * (IsFullWidth(c) ? 1.0 : 0.5) + tracking * pointSize;
        }
    }
    return metrics;
}

struct LineBreak {
    int32 mEnd;
    PMReal mWidth;
};

// The end and width of the line starting at `start` in a column `width` wide. `trailing` is
// where the markers at the very end of the text begin.
static LineBreak BreakLine(const std::u32string& text, const Metrics& metrics, int32 start,
                           int32 textEnd, int32 trailing, PMReal width)
{
    // x is the width placed so far. breakAt and widthAtBreak remember the last break opportunity
    // and the width up to it; -1 means there is none yet.
    PMReal x = 0.0;
    int32 placed = 0;
    int32 breakAt = -1;
    PMReal widthAtBreak = 0.0;
    bool previousFullWidth = false;
    int32 end = start;
    while (end < textEnd) {
        const auto at = static_cast<std::size_t>(end);
        const UTF32TextChar c = text[at];
        // An anchor at the line's own start is let through (it takes no room); this is how
        // ComposeCell puts the anchor into the first cell's first line.
        if (c == kTableAnchor && end > start) {
            break;
        }
        if (IsLineEnd(c)) {
            ++end;
            break;
        }
        if (!metrics.mTakesRoom[at]) {
            ++end;
            continue;
        }
        const PMReal advance = metrics.mAdvances[at];
        const bool fullWidth = IsFullWidth(c);
        if (placed > 0 && previousFullWidth && fullWidth) {
            breakAt = end;
            widthAtBreak = x;
        }
        // The first character that takes room is never refused, so every line advances at least
        // one index, even when that character alone is wider than the column.
        if (placed > 0 && x + advance > width + kEps) {
            if (IsBreakSpace(c)) {
                x += advance;
                ++end;
            } else if (breakAt >= 0) {
                // Backs up to the last opportunity. With none, end still points at the overflowing
                // character, so the line ends right before it.
                end = breakAt;
                x = widthAtBreak;
            }
            break;
        }
        x += advance;
        ++placed;
        ++end;
        if (IsBreakSpace(c)) {
            breakAt = end;
            widthAtBreak = x;
        }
        previousFullWidth = fullWidth;
    }
    // Once the break lands at or past the trailing markers, the line runs to textEnd. Take the
    // text a, U+000D, U+FEFF and the end-of-story character: textEnd is 3 and trailing is 2. The
    // line end stops at 2, which becomes 3, so the marker joins the line.
    return LineBreak{end >= trailing ? textEnd : end, x};
}

static PMReal LineHeight(const Metrics& metrics, int32 start, int32 end)
{
    PMReal height = 0.0;
    bool any = false;
    for (int32 i = start; i < end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (metrics.mTakesRoom[at]) {
            height = any ? std::max(height, metrics.mHeights[at]) : metrics.mHeights[at];
            any = true;
        }
    }
    return any ? height : metrics.mHeights[static_cast<std::size_t>(start)];
}

// Where the markers right before `end` begin.
static int32 TrailingMarkers(const std::u32string& text, int32 from, int32 end)
{
    // For example, the text a, b, U+FEFF, U+FEFF with from 0 and end 4 answers 2; a text of
    // nothing but markers answers from.
    while (end > from && text[static_cast<std::size_t>(end - 1)] == kMarker) {
        --end;
    }
    return end;
}

// The lines of one cell's text [start, cellEnd) and its end character, at `width`; each line's
// bottom counted from the cell's top.
static std::vector<ComposedLine> ComposeCell(const std::u32string& text, const Metrics& metrics,
                                             int32 start, int32 cellEnd, PMReal width)
{
    std::vector<ComposedLine> lines;
    const int32 trailing = TrailingMarkers(text, start, cellEnd);
    PMReal filled = 0.0;
    // The <= lets the cell's end character be placed too. Once the text is used up, or the cell is
    // empty, one more pass makes a zero-width line of just the end character.
    for (int32 at = start; at <= cellEnd;) {
        LineBreak line{cellEnd, 0.0};
        if (at < cellEnd) {
            line = BreakLine(text, metrics, at, cellEnd, std::max(trailing, at + 1), width);
        }
        // A line that reaches cellEnd takes the end character with it, so the loop then stops. For
        // example, a cell holding ab at 10..11 with its end at 12 gives one line of span 3.
        const int32 end = line.mEnd >= cellEnd ? cellEnd + 1 : line.mEnd;
        const PMReal height = LineHeight(metrics, at, end);
        filled += height;
        // Column 0 is a placeholder that Compose overwrites; filled makes mBottom relative to the
        // cell's top.
        lines.push_back(ComposedLine{at, end - at, 0, line.mWidth, height, filled});
        at = end;
    }
    return lines;
}

// The table whose anchor is at `anchor`, composed for a column `width` wide: its lines (bottoms
// from the table's top), its shape, and the index after its end character.
struct TableBlock {
    std::vector<ComposedLine> mLines;
    ComposedTable mTable;
    int32 mEnd;
    PMReal mHeight;
};

static TableBlock ComposeTable(const std::u32string& text, const Metrics& metrics, int32 anchor,
                               int32 textEnd, PMReal width)
{
    // The cells' ends, row by row.
    std::vector<std::vector<int32>> rows(1);
    int32 end = anchor + 1;
    for (; end < textEnd; ++end) {
        const UTF32TextChar c = text[static_cast<std::size_t>(end)];
        // Each end character closes a cell, and a row end also closes its row, so later cells go
        // in a new row. For example, anchor, a, cell end, b, row end, c, cell end, d, table end
        // gives two rows of two cells each.
        if (c == kCellEnd || c == kRowEnd || c == kTableEnd) {
            rows.back().push_back(end);
        }
        if (c == kRowEnd) {
            rows.emplace_back();
        }
        if (c == kTableEnd) {
            break;
        }
    }
    // The cell count comes from the first row only; the max keeps the divisor at least 1 when no
    // end character was found.
    const auto columns = static_cast<int32>(std::max<std::size_t>(rows.front().size(), 1));
    TableBlock block{{},
                     ComposedTable{anchor, 0, 0.0, width / columns, columns, {}},
                     std::min(end + 1, textEnd),
                     0.0};
    // The first cell starts at the anchor itself, so the anchor belongs to that cell's first line.
    int32 cellStart = anchor;
    for (const std::vector<int32>& row : rows) {
        if (row.empty()) {
            continue;
        }
        std::vector<std::vector<ComposedLine>> cells;
        PMReal rowHeight = 0.0;
        for (int32 cellEnd : row) {
            cells.push_back(ComposeCell(text, metrics, cellStart, cellEnd, width / columns));
            // ComposeCell always answers at least one line, so back() exists; the last line's
            // bottom is the cell's full height.
            rowHeight = std::max(rowHeight, cells.back().back().mBottom);
            cellStart = cellEnd + 1;
        }
        for (std::size_t column = 0; column < cells.size(); ++column) {
            for (ComposedLine line : cells[column]) {
                // Rows stack: each cell line moves down by the rows above it and right by its
                // column's share of the width.
                line.mBottom += block.mHeight;
                line.mX = static_cast<PMReal>(column) * (width / columns);
                block.mLines.push_back(line);
            }
        }
        block.mTable.mRowHeights.push_back(rowHeight);
        block.mHeight += rowHeight;
    }
    return block;
}

Composition Compose(const std::u32string& text, const AttributeRuns& attributes,
                    const std::vector<ColumnShape>& columns)
{
    Metrics metrics = Measure(text, attributes);
    // Excludes the end-of-story character, which no line holds; an empty text gives 0 and
    // therefore no lines.
    const int32 textEnd = std::max(static_cast<int32>(text.size()) - 1, 0);
    // Where the markers at the very end of the text begin.
    const int32 trailing = TrailingMarkers(text, 0, textEnd);
    Composition composition;
    int32 next = 0;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const ColumnShape& shape = columns[column];
        const int32 columnStart = next;
        PMReal filled = 0.0;
        while (next < textEnd) {
            // BreakLine stops before an anchor, so a table always begins where a line would start.
            if (text[static_cast<std::size_t>(next)] == kTableAnchor) {
                TableBlock table = ComposeTable(text, metrics, next, textEnd, shape.mWidth);
                // A table is placed whole or not at all. One taller than every column stops each
                // later column at once, leaving itself and everything after it overset.
                if (filled + table.mHeight > shape.mHeight + kEps) {
                    break;
                }
                for (ComposedLine& line : table.mLines) {
                    line.mColumn = static_cast<int32>(column);
                    line.mBottom += filled;
                    composition.mLines.push_back(line);
                }
                table.mTable.mColumn = static_cast<int32>(column);
                table.mTable.mTop = filled;
                composition.mTables.push_back(table.mTable);
                filled += table.mHeight;
                next = table.mEnd;
                continue;
            }
            const LineBreak line =
                BreakLine(text, metrics, next, textEnd, std::max(trailing, next + 1), shape.mWidth);
            const PMReal height = LineHeight(metrics, next, line.mEnd);
            // Even a column's first line is refused when it is taller than the column, which
            // leaves that column empty.
            if (filled + height > shape.mHeight + kEps) {
                break;
            }
            filled += height;
            composition.mLines.push_back(ComposedLine{
                next, line.mEnd - next, static_cast<int32>(column), line.mWidth, height, filled});
            next = line.mEnd;
        }
        // A column that took nothing gets span 0, starting at next.
        composition.mColumns.push_back(ComposedColumn{columnStart, next - columnStart});
    }
    composition.mComposedEnd = next;
    composition.mOverset = next < textEnd;
    composition.mAdvances = std::move(metrics.mAdvances);
    return composition;
}

std::vector<ComposedRun> RunsOfLine(const Composition& composition, const ComposedLine& line,
                                    const AttributeRuns& attributes)
{
    std::vector<ComposedRun> runs;
    // Attribute runs are laid end to end from 0. Each is cut to the line's range, and x keeps
    // summing advances across runs. For example, runs of lengths 3 and 4 with a line [2,6) give
    // [2,3) at x 0 and [3,6) at the advance of index 2.
    const int32 lineEnd = line.mStart + line.mSpan;
    PMReal x = 0.0;
    int32 runStart = 0;
    for (const AttributeRuns::Run& run : attributes.GetRuns()) {
        const int32 from = std::max(runStart, line.mStart);
        const int32 to = std::min(runStart + run.mLength, lineEnd);
        runStart += run.mLength;
        if (from >= to) {
            continue;
        }
        ComposedRun composed{from, to - from, x, {}};
        for (int32 i = from; i < to; ++i) {
            const PMReal advance = composition.mAdvances[static_cast<std::size_t>(i)];
            composed.mAdvances.push_back(advance);
            x += advance;
        }
        runs.push_back(std::move(composed));
    }
    return runs;
}

}  // namespace host
