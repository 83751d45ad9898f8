/*
 * Builds one cairo path holding a closed quadrilateral for each cell of every composed table, row
 * by row down from the table's top within its column. It then strokes them all at once in thin
 * black lines.
 */
#include "host/services/pictures/TableBorders.h"

#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/composition/StoryComposition.h"

namespace host {

// Line width in the context's user units, which are pasteboard points.
static constexpr double kBorderWidth = 0.5;

void PaintTableBorders(cairo_t* context, const StoryComposition& composition)
{
    for (const ComposedTable& table : composition.mComposition.mTables) {
        // A table placed in a column that the composition does not list is skipped.
        if (table.mColumn < 0 || table.mColumn >= static_cast<int32>(composition.mColumns.size())) {
            continue;
        }
        const ThreadColumn& column = composition.mColumns[static_cast<std::size_t>(table.mColumn)];
        PMReal top = column.mBounds.Top() + table.mTop;
        for (const PMReal height : table.mRowHeights) {
            for (int32 cell = 0; cell < table.mColumns; ++cell) {
                // Cells have equal widths: with a column left edge of 100 and cells 50 wide, cell
                // 2 starts at 200.
                const PMReal left = column.mBounds.Left() + cell * table.mCellWidth;
                const PMPoint corners[] = {
                    PMPoint(left, top), PMPoint(left + table.mCellWidth, top),
                    PMPoint(left + table.mCellWidth, top + height), PMPoint(left, top + height)};
                for (std::size_t i = 0; i < 4; ++i) {
                    // Each corner goes through the column's transform rather than the cell being
                    // drawn as a rectangle, so a rotated or skewed frame gives matching
                    // quadrilaterals.
                    const PMPoint at = column.mInnerToPasteboard.Transform(corners[i]);
                    if (i == 0) {
                        cairo_move_to(context, at.X(), at.Y());
                    } else {
                        cairo_line_to(context, at.X(), at.Y());
                    }
                }
                cairo_close_path(context);
            }
            top += height;
        }
    }
    cairo_set_source_rgb(context, 0.0, 0.0, 0.0);
    cairo_set_line_width(context, kBorderWidth);
    // Neighbouring cells share edges, so the inner borders are stroked twice.
    cairo_stroke(context);
}

}  // namespace host
