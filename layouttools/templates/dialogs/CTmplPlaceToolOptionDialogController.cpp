#include "bases/CvlBaseDialogController.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"
#include "panels/layout/IvlTmplFileFacade.h"
#include "resources/VLID.h"

namespace {

// The nine radio buttons with the reference point each stands for, in widget order.
struct PointButton {
    WidgetID mWidget;
    int32 mPoint;
};
constexpr PointButton kPointButtons[] = {
    {kVLTmplPointTopLeftWidgetID, 4},     {kVLTmplPointTopWidgetID, 0},
    {kVLTmplPointTopRightWidgetID, 5},    {kVLTmplPointLeftWidgetID, 1},
    {kVLTmplPointCenterWidgetID, 8},      {kVLTmplPointRightWidgetID, 3},
    {kVLTmplPointBottomLeftWidgetID, 7},  {kVLTmplPointBottomWidgetID, 2},
    {kVLTmplPointBottomRightWidgetID, 6},
};

}  // namespace

// The template tool's option dialog (view kVLTmplPlaceToolOptionDialogRsrcID): nine radio
// buttons, one cluster, for the point of the placed items' bounds that lands on the click.
// Opening selects the button of the current reference point (none for a value outside 0-8);
// confirming stores the selected button's point, the top-left corner when none is selected.
class CTmplPlaceToolOptionDialogController : public CvlBaseDialogController {
public:
    explicit CTmplPlaceToolOptionDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss)
    {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
        const int32 point = facade ? facade->GetToolOption() : kDefaultTmplReferencePoint;
        for (const PointButton& button : kPointButtons) {
            if (button.mPoint == point) {
                SetTriStateControlData(button.mWidget, ITriStateControlData::kSelected);
            }
        }
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        int32 point = kDefaultTmplReferencePoint;
        for (const PointButton& button : kPointButtons) {
            if (GetTriStateControlData(button.mWidget) == ITriStateControlData::kSelected) {
                point = button.mPoint;
            }
        }
        InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
        if (facade) {
            (void)facade->SetToolOption(point);
        }
    }
};

CREATE_PMINTERFACE(CTmplPlaceToolOptionDialogController, kCTmplPlaceToolOptionDialogControllerImpl);
