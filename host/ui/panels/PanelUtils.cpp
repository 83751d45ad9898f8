/*
 * Answers a panel by widget ID by asking the IPanelList on the execution context's session. The
 * search, and the reference handed to the caller, come from that list's QueryPanel.
 */
#include "host/ui/panels/IPanelUtils.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/panels/IPanelList.h"

namespace host {

// The host's IPanelUtils (kPanelUtilsImpl on kUtilsBoss): looks in the session's IPanelList.
class PanelUtils final : public CPMUnknown<IPanelUtils> {
public:
    explicit PanelUtils(IPMUnknown* boss) : CPMUnknown<IPanelUtils>(boss) {}

    IControlView* QueryPanelByWidgetID(WidgetID widgetID) const override
    {
        InterfacePtr<IPanelList> panels(GetExecutionContextSession(), IID_IPANELLIST);
        // A session without a panel list means no panel, so the answer is nullptr.
        return panels ? panels->QueryPanel(widgetID) : nullptr;
    }
};

HOST_REGISTER_IMPLEMENTATION(PanelUtils, kPanelUtilsImpl);

}  // namespace host
