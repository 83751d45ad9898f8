#include "host/ui/palettes/PanelObservers.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

namespace host {

static void collect(IControlView* widget, std::vector<InterfacePtr<IObserver>>& observers)
{
    const Boss* boss = Boss::FromInterface(widget);
    if (!boss) {
        return;
    }
    for (std::size_t index = 0; index < boss->GetPartCount(); ++index) {
        // An observer may be registered under any interface ID (a panel's selection observer
        // often has its own), so the implementation itself says whether it is one.
        const Boss::Part part = boss->GetPart(index);
        if (dynamic_cast<IObserver*>(part.mImplementation)) {
            observers.emplace_back(widget, part.mInterfaceID);
        }
    }
    if (widget->GetKind() == WidgetKind::kTreeView) {
        return;
    }
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    for (int32 i = 0; children && i < children->Length(); ++i) {
        if (IControlView* child = children->GetWidget(i)) {
            collect(child, observers);
        }
    }
}

std::vector<InterfacePtr<IObserver>> CollectPanelObservers(IControlView* panel)
{
    std::vector<InterfacePtr<IObserver>> observers;
    if (panel) {
        collect(panel, observers);
    }
    return observers;
}

}  // namespace host
