#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "common/VLFactoryList.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/UIIDs.h"
#include "panels/framedefs/FrameDefPanelObserver.h"
#include "resources/VLID.h"

namespace {

// The point of the frame that each entry of the place drop-down stands for: the nine points
// line by line, top left first.
const PMRect::PointIndex kPlaceEntries[] = {
    PMRect::kTopLeft,    PMRect::kTopMiddle,    PMRect::kTopRight,
    PMRect::kLeftMiddle, PMRect::kCenter,       PMRect::kRightMiddle,
    PMRect::kBottomLeft, PMRect::kBottomMiddle, PMRect::kBottomRight,
};
constexpr int32 kPlaceEntryCount = static_cast<int32>(sizeof kPlaceEntries / sizeof *kPlaceEntries);

// The entry of a point index; -1 (no entry) for a value that is no point, as the suite's -1
// when no selected frame answers.
int32 placeEntryOf(PMRect::PointIndex index)
{
    for (int32 entry = 0; entry < kPlaceEntryCount; ++entry) {
        if (kPlaceEntries[entry] == index) {
            return entry;
        }
    }
    return -1;
}

}  // namespace

// The panel's widgets, disabled and enabled together.
static const std::vector<WidgetID> kWidgets = {
    kVLFrmDefDeleteBlankItemWidgetID, kVLImgFrmPlaceIndexWidgetID, kVLImgFrmScaleTypeWidgetID};

// The image frame panel's observer: the delete-blank-item flag, the point of the frame where
// the placed image goes and the way it is scaled (the drop-down's entry index is the scale
// type), for the selected graphic frames that are no text frames. Each change is one suite
// call over every selected graphic frame, in one step.
class VLImgFrmDefPanelWidgetObserver final : public FrameDefPanelObserver {
public:
    explicit VLImgFrmDefPanelWidgetObserver(IPMUnknown* boss)
        : FrameDefPanelObserver(boss, {{kVLFrmDefDeleteBlankItemWidgetID, IID_ITRISTATECONTROLDATA},
                                       {kVLImgFrmPlaceIndexWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                       {kVLImgFrmScaleTypeWidgetID, IID_ISTRINGLISTCONTROLDATA}})
    {}

protected:
    void AfterAttach() override { Refresh(); }

    void Refresh() override
    {
        EnableWidgets(kWidgets, kFalse);
        InterfacePtr<IvlSuite> suite = QuerySelectionSuite();
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (!suite || !definition || !SelectionHasBoundFrames(*suite, FrameKind::kGraphic)) {
            return;
        }
        EnableWidgets(kWidgets, kTrue);
        ShowBox(kVLFrmDefDeleteBlankItemWidgetID, definition->GetDeleteBlankItemFlag2());
        PMRect::PointIndex place = PMRect::kTopLeft;
        definition->GetImgPlaceIndex(place);
        SelectDropDownItem(this, kVLImgFrmPlaceIndexWidgetID, placeEntryOf(place),
                           /*invalidate=*/kTrue, /*notify=*/kFalse);
        // A negative type clears the list; one past its entries leaves it as it is.
        int32 scale = 1;
        definition->GetImgScaleType(scale);
        SelectDropDownItem(this, kVLImgFrmScaleTypeWidgetID, scale, /*invalidate=*/kTrue,
                           /*notify=*/kFalse);
    }

    void WidgetChanged(WidgetID widget) override
    {
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (!definition) {
            return;
        }
        if (widget == kVLFrmDefDeleteBlankItemWidgetID) {
            (void)definition->SetImgFrmDeleteBlankItemFlag(IsBoxSelected(widget));
        } else if (widget == kVLImgFrmPlaceIndexWidgetID) {
            const int32 entry = GetDropDownSelection(this, widget);
            if (entry >= 0 && entry < kPlaceEntryCount) {
                (void)definition->SetImgPlaceIndex(kPlaceEntries[entry]);
            }
        } else if (widget == kVLImgFrmScaleTypeWidgetID) {
            (void)definition->SetImgScaleType(GetDropDownSelection(this, widget));
        }
    }
};

CREATE_PMINTERFACE(VLImgFrmDefPanelWidgetObserver, kVLImgFrmDefPanelWidgetObserverImpl);
