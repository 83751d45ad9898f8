#pragma once

#include "host/ui/dialogs/CDialogObserver.h"
#include "host/ui/widgets/ITriStateControlData.h"

class IControlView;

// The base of the plug-in's dialog observers: the host observer (OK and Cancel) with widget
// functions over the dialog's widget tree (found through the dialog's IPanelControlData, the
// whole tree). It adds no state. A widget the dialog lacks is tolerated: FindWidget answers
// null, the tri-state reads kUnselected, and the other functions do nothing.
//
// DisableWidget unchecks before it disables: a check box or radio button disabled here is left
// unselected, and the uncheck is broadcast, so the dialog's own Update hears the widget turn
// off (re-entering this observer) while the widget is still enabled.
class CvlBaseDialogObserver : public CDialogObserver {
public:
    explicit CvlBaseDialogObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER)
        : CDialogObserver(boss, attachIID)
    {}

    // The widget's view (borrowed); null when the dialog has no panel data or no such widget.
    IControlView* FindWidget(const WidgetID& widgetID) const;
    // Enables the widget with its children, invalidating it.
    void EnableWidget(const WidgetID& widgetID);
    // Sets a selected widget to kUnselected (not invalidating, notifying), then disables the
    // widget with its children.
    void DisableWidget(const WidgetID& widgetID);
    void ShowWidget(const WidgetID& widgetID);
    void HideWidget(const WidgetID& widgetID);
    // The widget's tri-state; kUnselected when the widget or its tri-state data is missing.
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widgetID) const;
    void SetTriStateControlData(const WidgetID& widgetID, ITriStateControlData::TriState state,
                                bool16 invalidate, bool16 notify);
};
