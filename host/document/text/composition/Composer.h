#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/UTF32TextChar.h"

#include <string>
#include <vector>

class AttributeRuns;

// The stand-in's composer: a plain function of a story's text, its attribute runs and the
// sizes of the columns of its thread, deterministic so that a test can work out by hand what
// each column shows. Tolerance: eps = 1e-8 in every comparison of lengths.
//
// Characters. Each story index is one character. Its advance (room along the line) is
//     point size x horizontal scale x w  +  tracking x point size
// with w = 1.0 for CJK ideographs, kana and full-width forms (IsFullWidth) and 0.5 otherwise
// (attributes in their stored units, TextAttributes.h: tracking is in ems). These characters
// take no room (advance 0, no tracking): element markers U+FEFF, the end-of-story character,
// and line ends: the paragraph returns U+000D, U+000A, U+2029 and the line separator U+2028.
//
// Lines. A line's height is the largest line height of its characters that take room, where a
// character's line height is its leading x its vertical scale, the leading being point size x
// auto-leading when the leading attribute is negative (auto); a line without such characters
// takes its first character's. A line fills its column's width from the left:
//   - a line end ends its line and belongs to it;
//   - a character that takes room joins the line while the line's width (the sum of its
//     advances) stays within the column's width + eps; the first one always joins;
//   - a character that would pass the width breaks the line: a space (U+0020, U+0009, U+3000)
//     stays on the line and ends it (it hangs past the edge); otherwise the line ends at its
//     last break opportunity, which lies right after a space and right before a CJK character
//     that follows a CJK character; a line without one ends right before the character;
//   - characters that take no room never break a line; element markers at the very end of the
//     text (nothing after them but markers) join the line before them (a text of nothing but
//     markers is one line).
//
// Columns. The columns of the thread, in order (each frame's columns left to right, frame
// after frame), take lines from the start of the story. A column composes lines at its own
// width and takes them while the sum of their heights stays within its height + eps; the
// first line that does not fit starts the next column (composed again at that column's
// width). A column's text start and span count story indices, markers included; a column
// without lines has span 0 and starts where the next line would. The end-of-story character is
// in no line and no span; an empty story has no lines. Text left after the last column is
// overset; when none is, the columns after the text start at the end-of-story character.
//
// Tables (table/ITableModel.h: an anchor character, then each cell's text followed by its end
// character). Table characters take no room. A line ends before an anchor; at an anchor the
// table is placed whole in the column, as one block: its C cells share the column's width
// evenly (each W / C wide), each cell's text is composed into lines at that width as above
// (the anchor belongs to the first cell's first line, each end character to its cell's last
// line; an empty cell has one line), a row is as high as its tallest cell (the sum of its
// lines' heights), and the table as high as its rows. It joins the column while the column's
// lines and tables stay within its height + eps, else it starts the next column; a table that
// fits in no column is overset with what follows it.
//
// Geometry, in a column's inner coordinates: a line's x position is 0 and its left edge the
// column's left (a cell's line: the cell's left, its x offset); its bottom is the column's top plus the heights of the column's lines up to
// and including it. A line's width is the sum of its advances. A line's runs are the maximal
// spans of equal attributes inside it, each at the sum of the advances before it in the line.
namespace host {

struct ColumnShape {
    PMReal mWidth;
    PMReal mHeight;
};

struct ComposedLine {
    int32 mStart;
    int32 mSpan;
    // The index of the column (in the thread's order) that shows the line.
    int32 mColumn;
    PMReal mWidth;
    PMReal mHeight;
    // From the column's top to the line's bottom.
    PMReal mBottom;
    // From the column's left to the line's left: the left of the cell holding it, else 0.
    PMReal mX = 0.0;
};

// A table placed in a column: its anchor's index, its column, where it starts below the
// column's top, its cells' width and count per row, and each row's height.
struct ComposedTable {
    int32 mAnchor;
    int32 mColumn;
    PMReal mTop;
    PMReal mCellWidth;
    int32 mColumns;
    std::vector<PMReal> mRowHeights;
};

struct ComposedColumn {
    int32 mStart;
    int32 mSpan;
};

struct ComposedRun {
    int32 mStart;
    int32 mLength;
    PMReal mX;
    std::vector<PMReal> mAdvances;
};

struct Composition {
    // The advance of every story index (0 for characters that take no room).
    std::vector<PMReal> mAdvances;
    std::vector<ComposedLine> mLines;
    std::vector<ComposedColumn> mColumns;
    std::vector<ComposedTable> mTables;
    // The end of the composed text (the start of the overset text, if any).
    int32 mComposedEnd = 0;
    bool mOverset = false;
};

// `text` is the whole story, its end-of-story character last; `attributes` cover it.
Composition Compose(const std::u32string& text, const AttributeRuns& attributes,
                    const std::vector<ColumnShape>& columns);

// The runs of one line of a composition.
std::vector<ComposedRun> RunsOfLine(const Composition& composition, const ComposedLine& line,
                                    const AttributeRuns& attributes);

// CJK ideographs (with their extensions and compatibility forms), CJK symbols and punctuation,
// kana, and the full-width forms of U+FF01..U+FF60 and U+FFE0..U+FFE6.
bool IsFullWidth(UTF32TextChar character);

}  // namespace host
