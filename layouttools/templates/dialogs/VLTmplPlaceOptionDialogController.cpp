/*
 * Fills the place option dialog's check boxes from the place flags in the session workspace, and
 * on confirm rebuilds the flags from the boxes and stores them through the template file facade.
 * Opening and confirming follow one rule. With fit-to-frame off, no other flag counts. With
 * keep-proportions on, the three kind boxes are ignored. The dialog's boolean data is false after
 * opening and true after confirming, so whoever opened the dialog can tell a confirm from a
 * cancel.
 */
#include "bases/CvlBaseDialogController.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"
#include "layouttools/templates/dialogs/TmplPlaceOptionBoxes.h"
#include "panels/layout/IvlTmplFileFacade.h"

// The place option dialog (view kVLTmplPlaceOptionDialogRsrcID): five check boxes that make
// up the place flags. Opening fills them from the workspace's place options; confirming stores
// the flags through the facade's command and sets the dialog's boolean data (false while it is
// open, true once confirmed).
class VLTmplPlaceOptionDialogController : public CvlBaseDialogController {
public:
    explicit VLTmplPlaceOptionDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext*) override
    {
        // If the workspace has no place option data, the early return leaves the fields as they
        // are, the dialog marked uninitialized and the boolean data unchanged.
        SetInitialized(kFalse);
        InterfacePtr<IVLTmplPlaceOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        if (!options) {
            return;
        }
        const int32 flags = options->GetFlags();
        const bool fit = (flags & kTmplPlaceFitToFrame) != 0;
        SetBox(kVLTmplFitToFrameBoxWidgetID, fit);
        // There are three starting states. For example, flags = FitToFrame | KeepProportions takes
        // the middle branch: the fit and keep boxes are on, and the kind boxes are disabled.
        if (!fit) {
            for (const TmplPlaceOptionBox& box : kTmplPlaceKeepBoxes) {
                DisableWidget(box.mWidget);
            }
        } else if ((flags & kTmplPlaceKeepProportions) != 0) {
            SetBox(kVLTmplKeepProportionsBoxWidgetID, true);
            EnableWidget(kVLTmplKeepProportionsBoxWidgetID);
            for (const TmplPlaceOptionBox& box : kTmplPlaceKindBoxes) {
                DisableWidget(box.mWidget);
            }
        } else {
            // Fit is on without keep-proportions, so all four keep boxes are opened and each kind
            // box mirrors its own flag. For example, FitToFrame | TextFrameProportions checks only
            // the text-frame box.
            SetBox(kVLTmplKeepProportionsBoxWidgetID, false);
            for (const TmplPlaceOptionBox& box : kTmplPlaceKeepBoxes) {
                EnableWidget(box.mWidget);
            }
            for (const TmplPlaceOptionBox& box : kTmplPlaceKindBoxes) {
                SetBox(box.mWidget, (flags & box.mFlag) != 0);
            }
        }
        InterfacePtr<IBoolData> confirmed(this, UseDefaultIID());
        if (confirmed) {
            confirmed->Set(kFalse);
        }
        SetInitialized(kTrue);
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        // Starting from 0 means an unchecked fit box stores 0, whatever the other boxes show.
        int32 flags = 0;
        if (IsOn(kVLTmplFitToFrameBoxWidgetID)) {
            flags = kTmplPlaceFitToFrame;
            if (IsOn(kVLTmplKeepProportionsBoxWidgetID)) {
                flags |= kTmplPlaceKeepProportions;
            } else {
                // Kind flags are read only when keep-proportions is off, so the stored flags never
                // combine keep-proportions with a kind flag.
                for (const TmplPlaceOptionBox& box : kTmplPlaceKindBoxes) {
                    if (IsOn(box.mWidget)) {
                        flags |= box.mFlag;
                    }
                }
            }
        }
        InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
        // The facade's result is ignored. Without a facade nothing is stored, yet the dialog is
        // still marked confirmed below.
        if (facade) {
            (void)facade->SetPlaceOptionFlags(flags);
        }
        InterfacePtr<IBoolData> confirmed(this, UseDefaultIID());
        if (confirmed) {
            confirmed->Set(kTrue);
        }
    }

private:
    void SetBox(const WidgetID& widget, bool on)
    {
        SetTriStateControlData(widget, on ? ITriStateControlData::kSelected
                                          : ITriStateControlData::kUnselected);
    }
    bool IsOn(const WidgetID& widget)
    {
        // Any state other than unselected, mixed included, counts as on.
        return GetTriStateControlData(widget) != ITriStateControlData::kUnselected;
    }
};

CREATE_PMINTERFACE(VLTmplPlaceOptionDialogController, kVLTmplPlaceOptionDialogControllerImpl);
