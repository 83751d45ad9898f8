#pragma once

#include "host/ui/dialogs/CDialogController.h"

// The base of the plug-in's dialog controllers: the host controller with a few widget functions
// over the dialog's widget tree (found through the dialog's IPanelControlData, the whole tree).
// It adds no state. FindWidget answers null for a widget the dialog lacks; the other functions
// then do nothing. Disabling here leaves a check box or radio button as it is (compare
// CvlBaseDialogObserver::DisableWidget, which unchecks first).
class CvlBaseDialogController : public CDialogController {
public:
    explicit CvlBaseDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    // The widget's view (borrowed); null when the dialog has no panel data or no such widget.
    IControlView* FindWidget(const WidgetID& widgetID) const;
    // Enables the widget with its children, invalidating it.
    void EnableWidget(const WidgetID& widgetID);
    // Disables the widget with its children; its tri-state stays.
    void DisableWidget(const WidgetID& widgetID);
    void ShowWidget(const WidgetID& widgetID);
    void HideWidget(const WidgetID& widgetID);
};
