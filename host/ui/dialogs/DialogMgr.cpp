/*
 * Tracks the application's open dialogs and creates dialogs from view resources. Dialogs report
 * themselves through DialogOpened and DialogClosed, which keep mOpen in opening order with one
 * referenced entry per dialog. CloseAll closes from the newest back, and QueryOpenDialog searches
 * newest first. CreateNewDialog builds the view and requires its root to be a dialog.
 */
#include "host/ui/dialogs/IDialogMgr.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/views/ViewRegistry.h"
#include "host/ui/widgets/IControlView.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace host {

// The host's IDialogMgr (kDialogMgrImpl on kApplicationBoss).
class DialogMgr final : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgr(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}

    void CloseAll() override
    {
        while (!mOpen.empty()) {
            // The copy keeps the dialog alive while Close removes its own entry from the list.
            InterfacePtr<IDialog> dialog = mOpen.back();
            dialog->Close();
            // A dialog that did not leave the list (it was never told it is open) leaves it now.
            if (!mOpen.empty() && mOpen.back().get() == dialog.get()) {
                mOpen.pop_back();
            }
        }
    }

    IDialog* CreateNewDialog(const ResourceRef& resource, IDialog::DialogType type, bool16, bool16,
                             bool16) override
    {
        ObjectModel* model = ObjectModel::Current();
        // Only registered view resources can become dialogs; anything else answers null without a
        // report.
        if (!model || resource.GetType() != kViewRsrcType ||
            !host::ViewRegistry::Of(*model).Find(resource.GetPluginID(), resource.GetRsrcID())) {
            return nullptr;
        }
        std::string problem;
        InterfacePtr<IControlView> root(
            InstantiateView(resource.GetPluginID(), resource.GetRsrcID(), &problem));
        InterfacePtr<IDialog> dialog(root, UseDefaultIID());
        // The report says whether the view could not be built or its root is not a dialog.
        if (!dialog) {
            std::ostringstream message;
            message << "no dialog of view " << resource.GetRsrcID() << " of "
                    << resource.GetPluginID() << ": "
                    << (root ? "its root widget's class does not derive from the dialog boss"
                             : problem);
            model->ReportProblem(message.str());
            return nullptr;
        }
        // Records the resource and type before the dialog is opened.
        dialog->SetUp(resource.GetPluginID(), resource.GetRsrcID(), type);
        // forget hands the caller the reference from the query.
        return dialog.forget();
    }

    void DialogOpened(IDialog* dialog) override
    {
        // A null or already listed dialog is ignored, so a dialog never appears twice.
        if (dialog && Position(dialog) == mOpen.end()) {
            // The list entry takes the reference added here, which keeps the dialog alive while it
            // is listed.
            dialog->AddRef();
            mOpen.emplace_back(dialog);
        }
    }

    void DialogClosed(IDialog* dialog) override
    {
        const auto found = Position(dialog);
        if (found != mOpen.end()) {
            mOpen.erase(found);
        }
    }

    int32 GetOpenDialogCount() const override { return static_cast<int32>(mOpen.size()); }

    IDialog* QueryOpenDialog(RsrcID resourceID) const override
    {
        // Searches newest first, so with two open dialogs of the same resource the later one is
        // answered, with a reference for the caller.
        for (auto dialog = mOpen.rbegin(); dialog != mOpen.rend(); ++dialog) {
            if ((*dialog)->GetResourceID() == resourceID) {
                (*dialog)->AddRef();
                return dialog->get();
            }
        }
        return nullptr;
    }

private:
    std::vector<InterfacePtr<IDialog>>::iterator Position(IDialog* dialog)
    {
        return std::find_if(
            mOpen.begin(), mOpen.end(),
            [dialog](const InterfacePtr<IDialog>& open) { return open.get() == dialog; });
    }

    std::vector<InterfacePtr<IDialog>> mOpen;
};

HOST_REGISTER_IMPLEMENTATION(DialogMgr, kDialogMgrImpl);

}  // namespace host
