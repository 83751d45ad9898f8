#pragma once

#include "host/ui/events/CEventHandler.h"

// The host's event handler of a widget that the plug-in's code handles itself (an icon check
// box in a row, an owner-drawn view): it tracks a press and counts a redraw request on press
// and release, and changes none of the widget's data; a derived handler calls these versions
// first and then acts (toggles its boolean data, for instance). A press is taken only while
// the widget is enabled; a release answers true only after a press it took.
class DVHostedWidgetEH : public CEventHandler {
public:
    explicit DVHostedWidgetEH(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 LButtonDn(IEvent* e) override;
    bool16 LButtonUp(IEvent* e) override;

protected:
    bool IsPressed() const { return mPressed; }

private:
    bool mPressed = false;
};
