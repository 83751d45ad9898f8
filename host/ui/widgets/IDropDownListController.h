#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The selected entry of a drop-down or combo box (see IStringListControlData), -1 for none. A
// notified selection broadcasts kListSelectionChangedMessage on the widget's subject (protocol
// IID_ISTRINGLISTCONTROLDATA, changed by this interface), also when the index does not change;
// the observers hear it synchronously, inside the call. Selecting an index outside the list
// (other than -1) is ignored and broadcasts nothing. On a combo box a selection first makes the
// entry the box's text (notified as a text set when the selection is), then broadcasts.
class IDropDownListController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDROPDOWNLISTCONTROLLER;

    virtual int32 GetSelected() const = 0;
    // -1 deselects.
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue)
    {
        Select(-1, invalidate, notify);
    }
};
