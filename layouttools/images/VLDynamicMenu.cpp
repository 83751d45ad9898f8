#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/ui/actions/IActionComponent.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/menus/IDynamicMenu.h"
#include "host/ui/menus/IMenuManager.h"
#include "layouttools/images/IvlImgEditAppListData.h"
#include "resources/VLActions.h"

// The editor entries of the image list's panel menu, rebuilt each time the menu is about to
// show: the editor applications are scanned again, the entries of the new count's actions are
// renewed (an action left from a longer earlier list stays registered and opens nothing), and
// application i gets the action kImgLstFirstEditorActionID + i, named by its open-action text
// and performed by this boss's action component, at menu position 100 + i.
class VLDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit VLDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    void RebuildMenu(ActionID, IPMUnknown*) override
    {
        InterfacePtr<IvlImgEditAppListData> editors(this, UseDefaultIID());
        InterfacePtr<IActionComponent> component(this, UseDefaultIID());
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        InterfacePtr<IMenuManager> menus(application, UseDefaultIID());
        if (!editors || !component || !actions || !menus) {
            return;
        }
        editors->ScanApplications();
        const int32 count = editors->GetApplicationCount();
        const PMString menu(kVLImgLstPanelMenu);
        for (int32 i = 0; i < count; ++i) {
            const ActionID action = EditorAction(i);
            if (actions->IsValidAction(action)) {
                menus->RemoveMenuItem(menu, action);
                actions->RemoveAction(action);
            }
        }
        PMString area("MARVO Other");
        area.SetTranslatable(kFalse);
        for (int32 i = 0; i < count; ++i) {
            const ActionID action = EditorAction(i);
            actions->AddAction(component, action, editors->GetOpenActionName(i), area, kTrue);
            menus->AddMenuItem(menu, action, PMReal(100 + i));
        }
    }

private:
    static ActionID EditorAction(int32 index)
    {
        return ActionID(kImgLstFirstEditorActionID.Get() + static_cast<uint32>(index));
    }
};

CREATE_PMINTERFACE(VLDynamicMenu, kVLDynamicMenuImpl);
