/*
 * Finds a dialog widget by ID in the observer's panel tree, then enables it, disables it or reads
 * its tri-state, doing nothing when the widget is missing. The observer's disable unchecks a box
 * before disabling it, so observers watching that box run while it is still enabled.
 */
#include "layouttools/templates/dialogs/TmplDialogWidgets.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

void TmplOptionDialogController::EnableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Enable(kTrue, kTrue);
    }
}

void TmplOptionDialogController::DisableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Disable(kTrue);
    }
}

IControlView* TmplOptionDialogObserver::FindWidget(const WidgetID& widgetID) const
{
    // The whole-tree search also finds widgets nested in sub-panels. A missing panel answers null,
    // so callers cover a missing panel and a missing widget with the same check.
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    return panel ? panel->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
}

void TmplOptionDialogObserver::EnableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Enable(kTrue, kTrue);
    }
}

void TmplOptionDialogObserver::DisableWidget(const WidgetID& widgetID)
{
    // Held for the call: the observer that hears the uncheck may change the dialog.
    InterfacePtr<IControlView> widget(FindWidget(widgetID), UseDefaultIID());
    if (!widget) {
        return;
    }
    InterfacePtr<ITriStateControlData> state(widget, UseDefaultIID());
    // The state is set only when it is not already unselected, so an unchecked box sends no extra
    // notification. The uncheck is sent and handled before Disable runs.
    if (state && state->GetState() != ITriStateControlData::kUnselected) {
        state->SetState(ITriStateControlData::kUnselected, kFalse, kTrue);
    }
    widget->Disable(kTrue);
}

ITriStateControlData::TriState
TmplOptionDialogObserver::GetTriStateControlData(const WidgetID& widgetID) const
{
    InterfacePtr<ITriStateControlData> state(FindWidget(widgetID), UseDefaultIID());
    return state ? state->GetState() : ITriStateControlData::kUnselected;
}
