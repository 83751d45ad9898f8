#pragma once

#include "host/ui/tools/CLayoutTracker.h"

// The base of the plug-in's trackers in layout views (the template tool's tracker derives from
// it). When tracking begins, the spread under the press becomes the view's current spread (the
// set-spread command, then CLayoutTracker::Initialize), unless no spread lies there or it is
// current already. When tracking ends, the release's place in pasteboard coordinates goes to
// NotifyEndTracking as both the start and the end, with the effect
// CLayoutTracker::kTrackingEffect; a derived tracker does its work there. Without layout control
// data or layout utilities the spread stays as it is and tracking goes on.
class CvlBaseLayoutTracker : public CLayoutTracker {
public:
    explicit CvlBaseLayoutTracker(IPMUnknown* boss) : CLayoutTracker(boss) {}

    bool16 BeginTracking(IEvent* e) override;
    bool16 EndTracking(IEvent* e) override;

private:
    // Whether the spread under the press became current.
    bool MakeSpreadUnderPressCurrent();
};
