#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;
class IEvent;
class ITool;

// A tracker: follows one gesture of the mouse in a view, from the press to the release (on a
// tracker boss; for layout views one derived from kLayoutTrackerBoss). The host makes a new
// tracker boss for each press (ITrackerFactory, from the active tool's class), sets it up with
// the view and the tool, and calls BeginTracking; when that answers true it calls
// ContinueTracking for each drag while updates are enabled, then EndTracking at the release,
// and drops the tracker. Trackers derive from CTracker, CLayoutTracker or CPathCreationTracker.
class ITracker : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRACKER;

    // False: the gesture is not tracked (nothing more is called).
    virtual bool16 BeginTracking(IEvent* e) = 0;
    virtual void ContinueTracking(IEvent* e) = 0;
    // False: the gesture ended without effect.
    virtual bool16 EndTracking(IEvent* e) = 0;

    virtual bool16 IsTracking() const = 0;
    // The pasteboard point of the press (for a layout view; the view's local point for others).
    virtual PMPoint GetStartPoint() const = 0;
    // The view tracked and the tool tracking, without a reference for the caller.
    virtual IControlView* GetControlView() const = 0;
    virtual ITool* GetTool() const = 0;

    // Whether drags reach ContinueTracking (off until enabled).
    virtual void EnableUpdates(bool16 enable = kTrue) = 0;
    virtual bool16 UpdatesEnabled() const = 0;

    // Host only: called once, before BeginTracking.
    virtual void SetUp(IControlView* view, ITool* tool) = 0;
};
