#pragma once

#include "host/core/notification/CObserver.h"

class IPanelControlData;

// Base of dialog observers (IObserver on the dialog boss). AutoAttach attaches to the dialog's
// OK and Cancel buttons (kOKButtonWidgetID, kCancelButtonWidgetID, those the view has) on the
// tri-state protocol, AutoDetach detaches, and Update turns a press of OK into the dialog's
// PressOK and of Cancel into PressCancel. An observer overrides them to attach to its own
// widgets, calling these versions first.
class CDialogObserver : public CObserver {
public:
    explicit CDialogObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER)
        : CObserver(boss, attachIID)
    {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override;

protected:
    // Attaches to (detaches from) the subject of the widget with that ID in `panel`'s tree, else
    // in the dialog's; nothing when there is no such widget.
    void AttachToWidget(const WidgetID& widgetID, PMIID protocol,
                        IPanelControlData* panel = nullptr);
    void DetachFromWidget(const WidgetID& widgetID, PMIID protocol,
                          IPanelControlData* panel = nullptr);

private:
    ISubject* QueryWidgetSubject(const WidgetID& widgetID, IPanelControlData* panel) const;
};
