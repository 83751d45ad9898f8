#include "bases/CvlBaseDialogController.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "layouttools/images/IImageListOptionData.h"

#include <vector>

// The image folder dialog's controller: shows where the workspace's list options look for
// images (the data folder, the front document's folder, the first folder of the list; further
// folders are not shown) and writes the choice straight back, the list then holding at most the
// one folder shown. The dialog's boolean data says whether it applied: false when it opens,
// true after OK. Every input is taken as it stands.
class VLImgFolderDlgCtrl : public CvlBaseDialogController {
public:
    explicit VLImgFolderDlgCtrl(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        if (!options) {
            return;
        }
        SetTriStateControlData(kImgFolderUseDocFolderWidgetID, options->GetUseDocumentFolder());
        SetTriStateControlData(kImgFolderUseDataFolderWidgetID, options->GetUseDataFolder());
        const std::vector<WideString> folders = options->GetFolderList();
        if (folders.empty()) {
            SetTriStateControlData(kImgFolderUseFolderWidgetID, kFalse);
            DisableWidget(kImgFolderChooseButtonWidgetID);
        } else {
            SetTriStateControlData(kImgFolderUseFolderWidgetID, kTrue);
            PMString first(folders.front());
            first.SetTranslatable(kFalse);
            SetTextControlData(kImgFolderPathWidgetID, first);
            EnableWidget(kImgFolderChooseButtonWidgetID);
        }
        SetApplied(kFalse);
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        if (!options) {
            return;
        }
        options->SetUseDocumentFolder(IsOn(kImgFolderUseDocFolderWidgetID));
        options->SetUseDataFolder(IsOn(kImgFolderUseDataFolderWidgetID));
        std::vector<WideString> folders;
        if (IsOn(kImgFolderUseFolderWidgetID)) {
            folders.emplace_back(GetTextControlData(kImgFolderPathWidgetID));
        }
        options->SetFolderList(folders);
        SetApplied(kTrue);
    }

private:
    bool16 IsOn(WidgetID widget)
    {
        return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
    }

    void SetApplied(bool16 applied)
    {
        InterfacePtr<IBoolData> data(this, IID_IBOOLDATA);
        if (data) {
            data->Set(applied);
        }
    }
};

CREATE_PMINTERFACE(VLImgFolderDlgCtrl, kVLImgFolderDlgCtrlImpl);
