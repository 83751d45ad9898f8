#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLDialogIDs.h"

// The record filter dialog's editor (on the dialog boss): the working copy of the filter's
// three condition rows and all the widget work, done through the dialog controller of the same
// boss. The controller loads when the dialog opens and stores when it is confirmed; the
// observer refills a row when its field is chosen and empties it when its clear button is
// pressed. Rows are 0 to 2; other rows are ignored. Without session data nothing is filled or
// stored.
class IVLDataFilterDialog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFILTERDIALOG;

    // Fills the whole dialog from the session's stored filter and the selected format's fields.
    virtual void LoadFilter() = 0;
    // Writes the dialog into the session's filter (which broadcasts the filter message).
    virtual void StoreFilter() = 0;
    // Refills the row's field drop-down (selecting the working condition's field) and sets its
    // value text (the condition's value when a field is chosen, else empty); the row's value
    // list is emptied.
    virtual void FillFieldList(int32 row) = 0;
    // Refills the row's value list with the distinct texts (labels, or values without label)
    // of the chosen field over the format's records, in byte order; empties the value text when
    // `clearText`, else selects the entry equal to the working condition's value.
    virtual void FillValueList(int32 row, bool16 clearText) = 0;
    // Empties the row's working condition (no field, no value) and refills its field list.
    virtual void ClearCondition(int32 row) = 0;
};
