/*
 * Tracks a left-button press on a widget and asks for a redraw on both press and release.
 */
#include "host/ui/events/DVHostedWidgetEH.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"

bool16 DVHostedWidgetEH::LButtonDn(IEvent*)
{
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view || !view->IsEnabled()) {
        return kFalse;
    }
    // The flag is set only for an enabled widget, so a release after a press on a disabled one
    // answers false.
    mPressed = true;
    view->Invalidate();
    return kTrue;
}

bool16 DVHostedWidgetEH::LButtonUp(IEvent*)
{
    if (!mPressed) {
        return kFalse;
    }
    mPressed = false;
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (view) {
        view->Invalidate();
    }
    return kTrue;
}
