/*
 * Lays records out in a grid. The selected items are copied once and bound to the first record.
 * Then, for each further record, the copy is pasted, moved to its cell and bound. Cells step by
 * item size plus spacing, left to right, wrapping to the next row after the column count.
 */
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/selection/TemplateClipboardSteps.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IvlOffsetOptionData.h"
#include "panels/placing/RecordPlacing.h"

namespace placing {

void PlaceInGrid(IActiveContext* context, IvlSuite& suite, const std::vector<TF::Record*>& records,
                 const IvlOffsetOptionData& options)
{
    const std::vector<TF::FieldBase*> noFields;
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    // The empty list only tests whether the suite can bind at all.
    if (suite.CanApplyDataFields(&noFields) == kFalse || !facade) {
        return;
    }
    const PMPoint size = options.GetItemSize();
    const PMPoint spacing = options.GetItemSpacing();
    const int32 columns = options.GetColumnCount();
    const PMPoint step = size + spacing;
    // The grid starts at the selected items' top-left corner, taken before anything is pasted.
    const PMPoint origin = facade->GetSelectionBounds().GetPoint(PMRect::kTopLeft);
    InterfacePtr<IControlView> view(context ? context->GetContextView() : nullptr, UseDefaultIID());
    if (CopySelection() != kSuccess || records.empty()) {
        return;
    }
    // The selected items themselves take the first record and the grid's first cell.
    if (!BindRecord(suite, *records.front())) {
        return;
    }
    // The first cell is the selection's own, so with 3 columns the next cells are (1,0), (2,0),
    // (0,1); with 1 or fewer columns they start at (0,1) and each wraps to a new row.
    int32 column = columns >= 2 ? 1 : 0;
    int32 row = columns >= 2 ? 0 : 1;
    for (std::size_t i = 1; i < records.size(); ++i) {
        // For example, origin (100,50), size (80,40) and spacing (10,10) give a step of (90,50),
        // so column 2, row 1 lands at (280,100).
        const PMPoint target(origin.X() + PMReal(column) * step.X(),
                             origin.Y() + PMReal(row) * step.Y());
        if (PasteClipboard(view.get()) != kSuccess ||
            MoveSelectionTo(target, PMRect::kTopLeft) != kSuccess ||
            !BindRecord(suite, *records[i])) {
            // The first failing step ends the loop; items pasted and bound before it stay.
            return;
        }
        if (++column >= columns) {
            column = 0;
            ++row;
        }
    }
}

}  // namespace placing
