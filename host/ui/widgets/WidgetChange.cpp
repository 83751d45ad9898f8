/*
 * Two helpers that reach a widget's control view or its subject from any of its interfaces, and do
 * nothing when the boss lacks it.
 */
#include "host/ui/widgets/WidgetChange.h"

#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

void InvalidateWidget(const IPMUnknown* widget)
{
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    if (view) {
        view->Invalidate();
    }
}

void BroadcastWidgetChange(const IPMUnknown* data, ClassID message, PMIID protocol)
{
    InterfacePtr<ISubject> subject(data, UseDefaultIID());
    if (subject) {
        subject->Change(message, protocol, data);
    }
}

}  // namespace host
