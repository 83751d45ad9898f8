#pragma once

#include "host/ui/events/DVHostedWidgetEH.h"

// The event handler of the plug-in's icon check box (kVLIconCheckBoxWidgetBoss): after the
// host's handling of the release, the box's boolean data flips (deselected when it was
// selected, selected when it was not), redrawn and announced to the box's observers
// (kTurnedOnMessage or kTurnedOffMessage). The release always answers true; a box without
// boolean data gets the host's handling only. The press is the host's.
class CvlIconCheckBoxControlEH : public DVHostedWidgetEH {
public:
    explicit CvlIconCheckBoxControlEH(IPMUnknown* boss) : DVHostedWidgetEH(boss) {}

    bool16 LButtonDn(IEvent* e) override;
    bool16 LButtonUp(IEvent* e) override;
};
