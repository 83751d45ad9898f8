#pragma once

#include "host/core/database/UIDRef.h"
#include "host/ui/tools/CTracker.h"

// The host's base of trackers in layout views. Initialize (called by a tracker once it has
// made the spread under the press current) keeps the view's current spread as the spread
// tracked; EndTracking is CTracker's. NotifyEndTracking is where a derived tracker reports the
// gesture's effect (the host's does nothing); ComputeAdjustedPoint adjusts a pasteboard point
// (the host's answers it unchanged). MakeSpreadUnderStartCurrent is the host's way to make the
// spread under the press current: the layout utilities find it, the set-spread command sets
// it.
class CLayoutTracker : public CTracker {
public:
    // The effect word of a gesture that ends in its effect (a page item made, a template
    // placed), as the host's trackers pass it to NotifyEndTracking.
    static constexpr int32 kTrackingEffect = 0x8000;

    explicit CLayoutTracker(IPMUnknown* boss) : CTracker(boss) {}

    virtual void Initialize(IEvent* e);
    bool16 EndTracking(IEvent* e) override;

    virtual PMPoint ComputeAdjustedPoint(const PMPoint& pasteboardPoint) const
    {
        return pasteboardPoint;
    }
    // How long a press waits before dragging begins, and how often a drag is followed (ms).
    virtual int32 GetTrackingDelay() const { return 250; }
    virtual int32 GetTrackingInterval() const { return 50; }

    // Called by derived trackers with the gesture's start and end (pasteboard points) and an
    // effect word (kept as given).
    virtual void NotifyEndTracking(const PMPoint& start, const PMPoint& end, int32 effect);

    // The spread Initialize kept; gNull before.
    const UIDRef& GetTrackingSpread() const { return mSpread; }

protected:
    // Makes the spread under the start point the view's current spread (through ILayoutUtils
    // and kSetSpreadCmdBoss); true when the current spread changed. Nothing changes when no
    // spread lies under the point or it is already current.
    bool MakeSpreadUnderStartCurrent();

private:
    UIDRef mSpread;
};
