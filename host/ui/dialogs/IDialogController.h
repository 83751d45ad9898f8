#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/widgets/ITriStateControlData.h"

class IActiveContext;
class IControlView;
class IStringListControlData;
class PMString;

// The controller of a dialog (IID 0x62A on the dialog boss): the dialog calls the first three
// operations (see IDialog); the others reach the dialog's widgets by widget ID. A widget is
// looked for in `panel`'s tree when a panel is given, else in the dialog's own tree (the whole
// tree, the root first). A widget that is missing, or lacks the data asked for, is tolerated:
// setters do nothing, getters answer 0, an empty text or null.
class IDialogController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGCONTROLLER;

    // Fills the widgets when the dialog opens.
    virtual void InitializeDialogFields(IActiveContext* context) = 0;
    // The widget of an invalid field, or the null widget ID when every field is valid.
    virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
    // Applies the fields of a confirmed dialog; `widgetID` is the button that confirmed it.
    virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;

    // Whether the fields have been filled; the dialog sets it after InitializeDialogFields
    // and controllers mark themselves not initialised while they fill.
    virtual void SetInitialized(bool16 initialized) = 0;
    virtual bool16 IsInitialized() const = 0;

    // Check boxes, radio buttons and buttons: selected (kTrue) or not, or a tri-state.
    virtual void SetTriStateControlData(const WidgetID& widgetID, bool16 selected,
                                        IControlView* panel = nullptr, bool16 invalidate = kTrue,
                                        bool16 notify = kFalse) = 0;
    virtual void SetTriStateControlData(const WidgetID& widgetID,
                                        ITriStateControlData::TriState state,
                                        IControlView* panel = nullptr, bool16 invalidate = kTrue,
                                        bool16 notify = kFalse) = 0;
    virtual ITriStateControlData::TriState
    GetTriStateControlData(const WidgetID& widgetID, IControlView* panel = nullptr) = 0;
    // The entries of a drop-down or combo box, with a reference for the caller.
    virtual IStringListControlData*
    QueryListControlDataInterface(const WidgetID& widgetID, IControlView* panel = nullptr) = 0;
    // The text of an edit, number, measurement or combo box or a label.
    virtual void SetTextControlData(const WidgetID& widgetID, const PMString& text,
                                    IControlView* panel = nullptr, bool16 invalidate = kTrue,
                                    bool16 notify = kFalse) = 0;
    virtual PMString GetTextControlData(const WidgetID& widgetID,
                                        IControlView* panel = nullptr) = 0;
    // The number of a number or measurement box (ITextValue).
    virtual void SetTextValue(const WidgetID& widgetID, PMReal value, IControlView* panel = nullptr,
                              bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;
    virtual PMReal GetTextValue(const WidgetID& widgetID, IControlView* panel = nullptr,
                                bool16* isValid = nullptr) = 0;
};
