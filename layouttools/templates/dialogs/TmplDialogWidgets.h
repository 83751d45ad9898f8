#pragma once

#include "host/ui/dialogs/CDialogController.h"
#include "host/ui/dialogs/CDialogObserver.h"
#include "host/ui/widgets/ITriStateControlData.h"

class IControlView;

// The widget functions the template option dialogs use, over the host's dialog bases; each
// finds the widget in the dialog's whole widget tree and does nothing when it is missing.
// Disabling from the controller leaves a box as it is; disabling from the observer unchecks it
// first, with notification, so the observer hears the box turn off before it is disabled.
class TmplOptionDialogController : public CDialogController {
public:
    explicit TmplOptionDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void EnableWidget(const WidgetID& widgetID);
    void DisableWidget(const WidgetID& widgetID);
};

class TmplOptionDialogObserver : public CDialogObserver {
public:
    explicit TmplOptionDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    IControlView* FindWidget(const WidgetID& widgetID) const;
    void EnableWidget(const WidgetID& widgetID);
    void DisableWidget(const WidgetID& widgetID);
    // kUnselected when the widget or its tri-state is missing.
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widgetID) const;
};
