/*
 * Default dialog-controller behaviour, plus helpers that read and write a dialog's controls by
 * widget ID. Every helper goes through FindWidget, which starts at the given panel or at the
 * controller's own boss and searches its whole tree. The helper then queries the control-data
 * interface it needs. A missing widget or interface makes a setter do nothing and a getter answer
 * a neutral value.
 */
#include "host/ui/dialogs/CDialogController.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITextValue.h"

// Nothing to prepare by default; Dialog::Open calls this so a controller can fill its fields.
void CDialogController::InitializeDialogFields(IActiveContext*) {}

// The null WidgetID means no field was refused, so PressOK goes on to apply.
WidgetID CDialogController::ValidateDialogFields(IActiveContext*)
{
    return WidgetID();
}

IControlView* CDialogController::FindWidget(const WidgetID& widgetID, IControlView* panel) const
{
    // With no panel the search starts at this controller's own boss; the reference taken here is
    // released on return, so the pointer answered is borrowed.
    InterfacePtr<IControlView> root(panel ? static_cast<const IPMUnknown*>(panel) : this,
                                    UseDefaultIID());
    if (!root) {
        return nullptr;
    }
    // The root is checked first, so asking for the start panel's own ID answers the panel itself.
    if (root->GetWidgetID() == widgetID) {
        return root.get();
    }
    InterfacePtr<IPanelControlData> children(root, UseDefaultIID());
    return children ? children->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
}

void CDialogController::SetTriStateControlData(const WidgetID& widgetID, bool16 selected,
                                               IControlView* panel, bool16 invalidate,
                                               bool16 notify)
{
    // kTrue becomes kSelected and kFalse kUnselected, then the TriState overload does the work.
    SetTriStateControlData(
        widgetID, selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
        panel, invalidate, notify);
}

void CDialogController::SetTriStateControlData(const WidgetID& widgetID,
                                               ITriStateControlData::TriState state,
                                               IControlView* panel, bool16 invalidate,
                                               bool16 notify)
{
    InterfacePtr<ITriStateControlData> data(FindWidget(widgetID, panel), UseDefaultIID());
    if (data) {
        data->SetState(state, invalidate, notify);
    }
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(const WidgetID& widgetID,
                                                                         IControlView* panel)
{
    InterfacePtr<ITriStateControlData> data(FindWidget(widgetID, panel), UseDefaultIID());
    // A missing widget, or one without tri-state data, reads as kUnselected.
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

IStringListControlData* CDialogController::QueryListControlDataInterface(const WidgetID& widgetID,
                                                                         IControlView* panel)
{
    IControlView* widget = FindWidget(widgetID, panel);
    // Unlike the other helpers, this answers the interface with the reference QueryInterface
    // added, for the caller to release; null when the widget is missing or lacks list data.
    return widget ? static_cast<IStringListControlData*>(
                        widget->QueryInterface(IID_ISTRINGLISTCONTROLDATA))
                  : nullptr;
}

void CDialogController::SetTextControlData(const WidgetID& widgetID, const PMString& text,
                                           IControlView* panel, bool16 invalidate, bool16 notify)
{
    InterfacePtr<ITextControlData> data(FindWidget(widgetID, panel), UseDefaultIID());
    if (data) {
        data->SetString(text, invalidate, notify);
    }
}

PMString CDialogController::GetTextControlData(const WidgetID& widgetID, IControlView* panel)
{
    InterfacePtr<ITextControlData> data(FindWidget(widgetID, panel), UseDefaultIID());
    // An empty PMString when there is no text widget.
    return data ? data->GetString() : PMString();
}

void CDialogController::SetTextValue(const WidgetID& widgetID, PMReal value, IControlView* panel,
                                     bool16 invalidate, bool16 notify)
{
    InterfacePtr<ITextValue> data(FindWidget(widgetID, panel), UseDefaultIID());
    if (data) {
        data->SetTextFromValue(value, invalidate, notify);
    }
}

PMReal CDialogController::GetTextValue(const WidgetID& widgetID, IControlView* panel,
                                       bool16* isValid)
{
    InterfacePtr<ITextValue> data(FindWidget(widgetID, panel), UseDefaultIID());
    // No value widget: answers 0 and, when the caller passed isValid, sets it to kFalse.
    if (!data) {
        if (isValid) {
            *isValid = kFalse;
        }
        return 0;
    }
    return data->GetTextAsValue(isValid);
}
