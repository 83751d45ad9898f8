#include "binding/ui/PluginDialogs.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/palettes/IPanelMgr.h"
#include "host/ui/tools/CTool.h"
#include "resources/VLID.h"

// The frame of the tool's tool-box widget.
static const PMRect kToolBoxWidgetFrame(0, 0, 30, 24);

// The template placement tool: while it is active, a click in a layout view places the
// selected template there (its tracker, VLTmplLstTracker). Its options show the template list
// panel and open the tool option dialog, which chooses the point of the template's bounds that
// lands on the click.
class TmplFileLstTool : public CTool {
public:
    explicit TmplFileLstTool(IPMUnknown* boss) : CTool(boss, 64, 1, 0) {}

    void Init(int32 group, int32 position) override
    {
        SetName(PMString("0x3b7c00kVLTmplLstToolTitleKey"));
        InitWidget(kVLTmplPlaceToolActionID, group, position, kToolBoxWidgetFrame);
    }

    ErrorCode DisplayOptions() override
    {
        const ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IPanelMgr> panels(application, UseDefaultIID());
        if (panels) {
            (void)panels->ShowPanelByWidgetID(kVLTmplFileLstPanelWidgetID);
        }
        InterfacePtr<IDialog> dialog(
            CreatePluginDialog(kVLTmplPlaceToolOptionDialogRsrcID, IDialog::kMovableModal));
        if (dialog) {
            dialog->Open(nullptr, kTrue);
        }
        return kSuccess;
    }

    uint32 GetToolType() const override { return kNoToolType; }
};

CREATE_PMINTERFACE(TmplFileLstTool, kTmplFileLstToolImpl);
