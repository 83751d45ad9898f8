#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/tools/ITracker.h"

// The host's tracker base: BeginTracking keeps the press's point as the start point (in
// pasteboard coordinates for a layout view, through ILayoutUIUtils) and answers true;
// ContinueTracking keeps the latest point; EndTracking keeps the release's point and answers
// true. The view and the tool are borrowed: the view's event handling owns the tracker for the
// gesture, the session owns the tool.
class CTracker : public CPMUnknown<ITracker> {
public:
    explicit CTracker(IPMUnknown* boss) : CPMUnknown<ITracker>(boss) {}

    bool16 BeginTracking(IEvent* e) override;
    void ContinueTracking(IEvent* e) override;
    bool16 EndTracking(IEvent* e) override;

    bool16 IsTracking() const override { return mTracking ? kTrue : kFalse; }
    PMPoint GetStartPoint() const override { return mStart; }
    IControlView* GetControlView() const override { return mView; }
    ITool* GetTool() const override { return mTool; }

    void EnableUpdates(bool16 enable) override { mUpdates = enable != kFalse; }
    bool16 UpdatesEnabled() const override { return mUpdates ? kTrue : kFalse; }

    void SetUp(IControlView* view, ITool* tool) override
    {
        mView = view;
        mTool = tool;
    }

protected:
    // A global point in the tracked view's coordinates (pasteboard ones for a layout view).
    PMPoint ToViewPoint(const PMPoint& global) const;
    // The point of the latest event tracked, in the view's coordinates.
    PMPoint GetCurrentPoint() const { return mCurrent; }

private:
    IControlView* mView = nullptr;
    ITool* mTool = nullptr;
    bool mTracking = false;
    bool mUpdates = false;
    PMPoint mStart;
    PMPoint mCurrent;
};
