#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The logic of the layout frame list panel (on the panel's boss): the list of the front
// document's layout frames, in number order, and what the panel's widgets do. Each operation
// does nothing, silently, when what it needs is missing (no front document, no layout-frame
// layer, no layout selection, no row selected, a row whose label is not in a group); the
// commands' errors stay in the global error code.
class ILayoutFrmLstPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTFRMLSTPANEL;

    // The same as UpdateList.
    virtual void Refresh() = 0;
    // Reloads the frames, rebuilds the rows, labels the show/hide button and selects the row
    // of the frame selected in the layout (filling the fields from it).
    virtual void UpdateList() = 0;
    // Selects the group of the first selected row in the layout (while the layer shows).
    virtual void SelectFrameInLayout() = 0;
    // Shows the hidden layer or hides the shown one, then UpdateList.
    virtual void ToggleLayerVisibility() = 0;
    // Moves, resizes and renumbers the frame of the first selected row from the five fields;
    // a number outside 1 to 999999 is refused with an alert.
    virtual void ApplyFrameEdits() = 0;
};
