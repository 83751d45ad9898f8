/*
 * Records the start point and the latest point of a press-drag-release gesture in view
 * coordinates, and whether a gesture is under way. ToViewPoint chooses how a global point is
 * converted.
 */
#include "host/ui/tools/CTracker.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ILayoutUIUtils.h"
#include "host/ui/widgets/IControlView.h"

bool16 CTracker::BeginTracking(IEvent* e)
{
    // A null event starts the gesture at the origin.
    mStart = e ? ToViewPoint(e->GlobalWhere()) : PMPoint();
    mCurrent = mStart;
    mTracking = true;
    return kTrue;
}

void CTracker::ContinueTracking(IEvent* e)
{
    if (e) {
        mCurrent = ToViewPoint(e->GlobalWhere());
    }
}

bool16 CTracker::EndTracking(IEvent* e)
{
    if (e) {
        mCurrent = ToViewPoint(e->GlobalWhere());
    }
    mTracking = false;
    return kTrue;
}

PMPoint CTracker::ToViewPoint(const PMPoint& global) const
{
    InterfacePtr<ILayoutControlData> layoutData(mView, UseDefaultIID());
    InterfacePtr<ILayoutUIUtils> utils(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    // Pasteboard conversion needs both layout data on the view and the layout UI utilities.
    // Otherwise the point is converted window-to-local, or stays global when no view was set up.
    if (layoutData && utils) {
        return utils->GlobalToPasteboard(mView, global);
    }
    return mView ? mView->WindowToLocal(global) : global;
}
