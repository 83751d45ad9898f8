#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/ui/palettes/IPanelMgr.h"
#include "host/ui/tools/CTool.h"
#include "resources/VLID.h"

// The layout frame tool: its name and tool-box widget; its options show the layout frame list
// panel. The tracker that draws the frames is installed for it by VLTrackerRegister.
class MakeLayoutFrameTool : public CTool {
public:
    explicit MakeLayoutFrameTool(IPMUnknown* boss) : CTool(boss) {}

    void Init(int32 group, int32 position) override
    {
        SetName(PMString("0x3b7c00kVLMakeLayoutFrameToolTitleKey"));
        InitWidget(kVLLayoutFrameToolWidgetID, group, position, PMRect(0, 0, 30, 24));
    }

    // 1 without application or panel manager; else 0, whether or not the panel could show.
    ErrorCode DisplayOptions() override
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IPanelMgr> panels(application, UseDefaultIID());
        if (!panels) {
            return kFailure;
        }
        (void)panels->ShowPanelByWidgetID(kVLLayoutFrameListPanelWidgetID, kTrue);
        return kSuccess;
    }

    uint32 GetToolType() const override { return kNoToolType; }
};

CREATE_PMINTERFACE(MakeLayoutFrameTool, kMakeLayoutFrameToolImpl);
