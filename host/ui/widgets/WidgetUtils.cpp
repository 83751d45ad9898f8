/*
 * Finds a widget by ID near a starting point. It searches the start and everything below it, then
 * each container above in turn along with everything below that container, so the nearest
 * enclosing container that holds a match decides. Example: from a row inside panel P, a sibling of
 * that row is found when P's subtree is searched.
 */
#include "host/ui/widgets/IWidgetUtils.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetParent.h"

namespace host {

// The widget with the ID at `widget` or below it, borrowed; null when none.
static IControlView* findAtOrBelow(const IPMUnknown* widget, WidgetID widgetID)
{
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    if (view && view->GetWidgetID() == widgetID) {
        return view.get();
    }
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    return children ? children->FindWidget(widgetID) : nullptr;
}

// The host's IWidgetUtils (kWidgetUtilsImpl).
class WidgetUtils final : public CPMUnknown<IWidgetUtils> {
public:
    explicit WidgetUtils(IPMUnknown* boss) : CPMUnknown<IWidgetUtils>(boss) {}

    IPMUnknown* QueryRelatedWidget(const IPMUnknown* start, WidgetID widgetID,
                                   PMIID interfaceID) const override
    {
        InterfacePtr<IPMUnknown> current(start, IID_IPMUNKNOWN);
        while (current) {
            if (IControlView* found = findAtOrBelow(current, widgetID)) {
                // The search stops at the first widget with the ID, even when it lacks
                // interfaceID; the call then answers with that QueryInterface result instead of
                // looking further up.
                return found->QueryInterface(interfaceID);
            }
            InterfacePtr<IWidgetParent> link(current, UseDefaultIID());
            current = InterfacePtr<IPMUnknown>(link ? link->GetParent() : nullptr, IID_IPMUNKNOWN);
        }
        return nullptr;
    }
};

HOST_REGISTER_IMPLEMENTATION(WidgetUtils, kWidgetUtilsImpl);

}  // namespace host
