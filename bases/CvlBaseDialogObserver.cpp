/*
 * Gives the plug-in's dialog observers the same whole-tree widget lookup as the dialog controller
 * base, with enable, show, hide and tri-state read and write built on it. Disabling works
 * differently here. A widget whose tri-state is not kUnselected is first set to kUnselected with
 * notification, and only then disabled, so listeners hear the change while the widget is still
 * enabled.
 */
#include "bases/CvlBaseDialogObserver.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

IControlView* CvlBaseDialogObserver::FindWidget(const WidgetID& widgetID) const
{
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    return panel ? panel->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
}

void CvlBaseDialogObserver::EnableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Enable(kTrue, /*invalidate=*/kTrue);
    }
}

void CvlBaseDialogObserver::DisableWidget(const WidgetID& widgetID)
{
    // Held for the call: an observer that hears the uncheck may change the dialog.
    InterfacePtr<IControlView> widget(FindWidget(widgetID), UseDefaultIID());
    if (!widget) {
        return;
    }
    InterfacePtr<ITriStateControlData> state(widget, UseDefaultIID());
    // Skipped when the state is already kUnselected, so no redundant notice goes out; a widget
    // without tri-state data is simply disabled.
    if (state && state->GetState() != ITriStateControlData::kUnselected) {
        state->SetState(ITriStateControlData::kUnselected, /*invalidate=*/kFalse,
                        /*notify=*/kTrue);
    }
    widget->Disable(/*invalidate=*/kTrue);
}

void CvlBaseDialogObserver::ShowWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Show(kTrue);
    }
}

void CvlBaseDialogObserver::HideWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Hide();
    }
}

ITriStateControlData::TriState
CvlBaseDialogObserver::GetTriStateControlData(const WidgetID& widgetID) const
{
    // The tri-state interface is queried from the found view; a null view gives a null interface
    // and so kUnselected.
    InterfacePtr<ITriStateControlData> state(FindWidget(widgetID), UseDefaultIID());
    return state ? state->GetState() : ITriStateControlData::kUnselected;
}

void CvlBaseDialogObserver::SetTriStateControlData(const WidgetID& widgetID,
                                                   ITriStateControlData::TriState state,
                                                   bool16 invalidate, bool16 notify)
{
    InterfacePtr<ITriStateControlData> data(FindWidget(widgetID), UseDefaultIID());
    if (data) {
        data->SetState(state, invalidate, notify);
    }
}
