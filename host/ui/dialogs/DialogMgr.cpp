#include "host/ui/dialogs/IDialogMgr.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"
#include "host/core/ObjectModel.h"
#include "host/ui/dialogs/RsrcSpec.h"

namespace host {

// The host's IDialogMgr (kDialogMgrImpl on kApplicationBoss). Dialogs are not made yet: a
// request for a view resource that no resource table defines answers nil, as every request
// does until dialogs come.
class DialogMgr final : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgr(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}

    IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType, bool16, bool16,
                             bool16) override
    {
        const ViewDefinition* view = FindView(spec);
        if (!view) {
            return nullptr;
        }
        // Making the dialog boss and its widget tree from `view` comes with the dialogs.
        return nullptr;
    }

private:
    static const ViewDefinition* FindView(const RsrcSpec& spec)
    {
        const ObjectModel* model = ObjectModel::Current();
        if (!model || spec.GetType() != kViewRsrcType) {
            return nullptr;
        }
        return model->GetViews().Find(spec.GetPluginID(), spec.GetRsrcID());
    }
};

HOST_REGISTER_IMPLEMENTATION(DialogMgr, kDialogMgrImpl);

} // namespace host
