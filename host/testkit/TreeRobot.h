#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/dragdrop/ListDrag.h"
#include "host/ui/events/MouseInput.h"
#include "host/ui/widgets/IControlView.h"

#include <string>
#include <vector>

namespace host {

class TestHost;

// One row of a tree view as the host shows it.
struct TreeRowState {
    // 0 for the first shown level.
    int32 mDepth = 0;
    // The node's description.
    std::string mNode;
    bool mSelected = false;
    bool mExpanded = false;
    // In the tree's coordinates.
    PMRect mFrame;
    // The shown text of the row's name widget (kTreeNodeNameWidgetID); empty without one.
    std::string mName;
    // The row's root widget, then every widget in it (pre-order).
    std::vector<WidgetState> mWidgets;

    // The state of the row's widget with this ID, or null.
    const WidgetState* Find(WidgetID widgetID) const;
};

// The test face's user at a tree view (a list): it reads the rows in display order and acts on
// them as a user does, each action one call into the host. It holds the tree; destroy it before
// the host stops. Rows are numbered in display order from 0. An action the user could not do (no
// such row, a row or widget that takes no input, a drag the host refuses) is reported to the
// host's failure sink with the tree's Dump, and answered with false.
class TreeRobot {
public:
    TreeRobot(TestHost& host, IControlView* tree);

    IControlView* GetTree() const { return mTree.get(); }

    std::vector<TreeRowState> Rows() const;
    // The rows' names, in display order.
    std::vector<std::string> Names() const;
    // The rows of the selected nodes, in selection order.
    std::vector<int32> SelectedRows() const;
    // The row's widget (borrowed), or null with a failure.
    IControlView* Row(int32 row) const;

    // A click on the row (its event handler); with shift held; a double click.
    bool Click(int32 row);
    bool ShiftClick(int32 row);
    bool DoubleClick(int32 row);
    // A click on a widget in the row (an icon check box, say).
    bool ClickInRow(int32 row, WidgetID widgetID);
    // Drags the row to a point given in the tree's own coordinates (DragRowTo); a refused drag
    // is no failure here: the outcome says what happened.
    DragOutcome DragRow(int32 row, const PMPoint& inTree);

    // The tree and its rows (DumpWidgetTree), for failure messages.
    std::string Dump() const;

private:
    bool ClickRow(int32 row, ClickKind kind);

    TestHost& mHost;
    InterfacePtr<IControlView> mTree;
};

}  // namespace host
