/*
 * Gives the plug-in's dialog controllers a lookup of widgets by ID across the whole tree under the
 * dialog's IPanelControlData. Enable, disable, show and hide are built on that lookup, and each
 * does nothing when it answers null.
 */
#include "bases/CvlBaseDialogController.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

IControlView* CvlBaseDialogController::FindWidget(const WidgetID& widgetID) const
{
    // Queried from this controller's own boss; null when the boss has no panel data.
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    return panel ? panel->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
}

void CvlBaseDialogController::EnableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Enable(kTrue, /*invalidate=*/kTrue);
    }
}

void CvlBaseDialogController::DisableWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Disable(/*invalidate=*/kTrue);
    }
}

void CvlBaseDialogController::ShowWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Show(kTrue);
    }
}

void CvlBaseDialogController::HideWidget(const WidgetID& widgetID)
{
    if (IControlView* widget = FindWidget(widgetID)) {
        widget->Hide();
    }
}
