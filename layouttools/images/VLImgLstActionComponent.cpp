#include "binding/interfaces/IvlSuite.h"
#include "binding/ui/PluginDialogs.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlImageData.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/data/IBoolData.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/services/system/OpenWithApplication.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/images/ImageListPanelLookup.h"
#include "layouttools/images/IvlImgEditAppListData.h"

// The image list's actions (its panel menu, its buttons and the editor entries the dynamic menu
// adds): apply the selected image to the layout selection, the image folder dialog (the image
// records are reset when it applied), reset the image records, the option dialog (the list is
// refreshed however it closed), and open the selected image with an editor application of the
// list on this component's boss. Every action is enabled; without a selected image the apply
// and open actions do nothing.
class VLImgLstActionComponent : public CActionComponent {
public:
    explicit VLImgLstActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint, IPMUnknown*) override
    {
        for (int32 i = 0; list != nullptr && i < list->Length(); ++i) {
            list->SetNthActionState(i, kEnabledAction);
        }
    }

    void DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kImgLstApplyImageActionID || action == kImgLstApplyImageAltActionID) {
            ApplySelectedImage(context);
        } else if (action == kImgLstFolderDialogActionID) {
            if (RunDialog(kVLImgFolderDialogRsrcID)) {
                ResetImageRecords();
            }
        } else if (action == kImgLstRefreshActionID) {
            ResetImageRecords();
        } else if (action == kImgLstOptionDialogActionID) {
            (void)RunDialog(kVLImgLstOptionDialogRsrcID);
            if (InterfacePtr<IImageListPanel> panel = QueryImageListPanel()) {
                panel->RefreshImageList();
            }
        } else if (action != kImgLstEditorsActionID) {
            OpenWithEditor(action);
        }
    }

private:
    static void ApplySelectedImage(IActiveContext* context)
    {
        InterfacePtr<IImageListPanel> panel = QueryImageListPanel();
        TF::ImageFileField* image = panel ? panel->GetSelectedImageField() : nullptr;
        InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                     UseDefaultIID());
        if (image != nullptr && suite && suite->CanApplyDataField(image)) {
            (void)suite->ApplyDataField(image);
        }
    }

    // Opens the dialog modally; true when its boolean data says it applied.
    static bool RunDialog(RsrcID view)
    {
        InterfacePtr<IDialog> dialog(CreatePluginDialog(view, IDialog::kMovableModal));
        if (!dialog) {
            return false;
        }
        dialog->Open(nullptr, kTrue);
        dialog->WaitForDialog(kFalse);
        InterfacePtr<IBoolData> applied(dialog->GetDialogPanel(), UseDefaultIID());
        return applied && applied->GetBool();
    }

    static void ResetImageRecords()
    {
        InterfacePtr<IvlImageData> images(QuerySessionWorkspace(), UseDefaultIID());
        if (images) {
            images->ResetImageRecords();
        }
    }

    // The editor entries' actions count from kImgLstFirstEditorActionID; an action beyond the
    // current list (left from a longer one) opens nothing.
    void OpenWithEditor(ActionID action)
    {
        InterfacePtr<IvlImgEditAppListData> editors(this, UseDefaultIID());
        InterfacePtr<IImageListPanel> panel = QueryImageListPanel();
        const TF::ImageFileField* image = panel ? panel->GetSelectedImageField() : nullptr;
        if (!editors || image == nullptr) {
            return;
        }
        const int64 index =
            static_cast<int64>(action.Get()) - static_cast<int64>(kImgLstFirstEditorActionID.Get());
        if (index < 0 || index >= editors->GetApplicationCount()) {
            return;
        }
        // A failed launch is not reported: the user sees no application open.
        (void)host::OpenWithApplication(editors->GetApplicationAlias(static_cast<int32>(index)),
                                        IDFile::FromPOSIXPath(image->getFilePath()));
    }
};

CREATE_PMINTERFACE(VLImgLstActionComponent, kVLImgLstActionComponentImpl);
