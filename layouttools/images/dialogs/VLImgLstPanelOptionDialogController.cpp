#include "bases/CvlBaseDialogController.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "layouttools/images/IImageListOptionData.h"

#include <cmath>

namespace {

// The thumbnail sizes the dialog accepts in its custom field (after truncation): a size
// outside would make rows no one can see or use.
constexpr PMReal kSmallestCustomSize = 8.0;
constexpr PMReal kLargestCustomSize = 512.0;

// The fixed sizes and their buttons, in the order apply tests them (a later one wins).
struct SizeButton {
    WidgetID mWidget;
    PMReal mSize;
};
constexpr SizeButton kSizeButtons[] = {
    {kImgLstSize32WidgetID, 32.0},
    {kImgLstSize64WidgetID, 64.0},
    {kImgLstSize92WidgetID, 92.0},
};

}  // namespace

// The image list option dialog's controller: shows the workspace's list options (the size by
// its button, or the custom button with the size in the custom field; rows without thumbnails;
// EPS files only) and stores the choice through SetImgLstPanelOptionCmd. A custom size is
// truncated to a whole number and must lie between 8 and 512, else the custom field is
// answered and the dialog stays open.
class VLImgLstPanelOptionDialogController : public CvlBaseDialogController {
public:
    explicit VLImgLstPanelOptionDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss)
    {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        if (!options) {
            return;
        }
        const PMReal size = options->GetThumbnailSize();
        SetTextValue(kImgLstSizeValueWidgetID, size);
        DisableWidget(kImgLstSizeValueWidgetID);
        WidgetID chosen = kImgLstSizeCustomWidgetID;
        for (const SizeButton& button : kSizeButtons) {
            if (std::trunc(size) == button.mSize) {
                chosen = button.mWidget;
            }
        }
        SetTriStateControlData(chosen, kTrue);
        if (chosen == kImgLstSizeCustomWidgetID) {
            EnableWidget(kImgLstSizeValueWidgetID);
        }
        SetTriStateControlData(kImgLstNoThumbnailWidgetID, !options->GetShowThumbnails());
        SetTriStateControlData(kImgLstEPSOnlyWidgetID, options->IsOptionSet(kImgLstOptionEPSOnly));
    }

    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        const WidgetID refused = CvlBaseDialogController::ValidateDialogFields(context);
        if (refused.IsValid() || !IsOn(kImgLstSizeCustomWidgetID)) {
            return refused;
        }
        bool16 isNumber = kFalse;
        const PMReal size = std::trunc(GetTextValue(kImgLstSizeValueWidgetID, nullptr, &isNumber));
        if (!isNumber || !(size >= kSmallestCustomSize && size <= kLargestCustomSize)) {
            return kImgLstSizeValueWidgetID;
        }
        return WidgetID();
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetImgLstPanelOptionCmdBoss));
        InterfacePtr<IImageListOptionData> input(command, UseDefaultIID());
        if (!workspace || !command || !input) {
            return;
        }
        command->SetItemList(UIDList(GetUIDRef(workspace)));
        for (const SizeButton& button : kSizeButtons) {
            if (IsOn(button.mWidget)) {
                input->SetThumbnailSize(button.mSize);
            }
        }
        if (IsOn(kImgLstSizeCustomWidgetID)) {
            input->SetThumbnailSize(std::trunc(GetTextValue(kImgLstSizeValueWidgetID)));
        }
        input->SetShowThumbnails(!IsOn(kImgLstNoThumbnailWidgetID));
        input->SetOption(kImgLstOptionEPSOnly, IsOn(kImgLstEPSOnlyWidgetID));
        (void)CmdUtils::ProcessCommand(command);
    }

private:
    bool16 IsOn(WidgetID widget)
    {
        return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
    }
};

CREATE_PMINTERFACE(VLImgLstPanelOptionDialogController, kVLImgLstPanelOptionDialogControllerImpl);
