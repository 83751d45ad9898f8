/*
 * Keeps the session's list of panel views in the order they were added, each at most once, and
 * answers a panel by its widget ID. AddPanel and RemovePanel find an entry by pointer identity
 * through Position. QueryPanel walks the list from the front, so when two panels share a widget ID
 * the earlier one is answered, with a reference added for the caller.
 */
#include "host/ui/panels/IPanelList.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"

#include <algorithm>
#include <vector>

namespace host {

// The host's IPanelList (kPanelListImpl on kSessionBoss).
class PanelList final : public CPMUnknown<IPanelList> {
public:
    explicit PanelList(IPMUnknown* boss) : CPMUnknown<IPanelList>(boss) {}

    void AddPanel(IControlView* panel) override
    {
        // A null panel, or one already listed, is ignored, so adding the same view twice leaves
        // one entry and AddRef called only once.
        if (panel && Position(panel) == mPanels.end()) {
            panel->AddRef();
            mPanels.emplace_back(panel);
        }
    }

    void RemovePanel(IControlView* panel) override
    {
        const auto found = Position(panel);
        // Removing a panel that is not in the list does nothing.
        if (found != mPanels.end()) {
            mPanels.erase(found);
        }
    }

    IControlView* QueryPanel(WidgetID widgetID) const override
    {
        for (const InterfacePtr<IControlView>& panel : mPanels) {
            if (panel->GetWidgetID() == widgetID) {
                panel->AddRef();
                return panel.get();
            }
        }
        return nullptr;
    }

    int32 GetPanelCount() const override { return static_cast<int32>(mPanels.size()); }

private:
    std::vector<InterfacePtr<IControlView>>::iterator Position(IControlView* panel)
    {
        return std::find_if(
            mPanels.begin(), mPanels.end(),
            [panel](const InterfacePtr<IControlView>& entry) { return entry.get() == panel; });
    }

    std::vector<InterfacePtr<IControlView>> mPanels;
};

HOST_REGISTER_IMPLEMENTATION(PanelList, kPanelListImpl);

}  // namespace host
