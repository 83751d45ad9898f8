#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IDialogController.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/VLSetOffsetDialogController.h"
#include "resources/VLDialogIDs.h"

#include <limits>

// The observer of the offset options dialog. Typing a column count fills in the rows that many
// columns need for the items to place, typing a row count the columns; a count below 2 counts
// (and is shown) as 1. The number of items is the one the dialog opened with, so a grid the
// check refused (which leaves its adjusted counts in the data) does not change it. The grid
// button enables the six boxes when it turns on and disables them otherwise; the other two mode
// buttons act only through it.
class VLSetOffsetDialogObserver final : public CvlBaseDialogObserver {
public:
    explicit VLSetOffsetDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        for (WidgetID box : kCountBoxes) {
            AttachToWidget(box, IID_ITEXTCONTROLDATA);
        }
        for (WidgetID button : kModeButtons) {
            AttachToWidget(button, IID_ITRISTATECONTROLDATA);
        }
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        for (WidgetID box : kCountBoxes) {
            DetachFromWidget(box, IID_ITEXTCONTROLDATA);
        }
        for (WidgetID button : kModeButtons) {
            DetachFromWidget(button, IID_ITRISTATECONTROLDATA);
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        const WidgetID changed = widget->GetWidgetID();
        if (protocol == IID_ITEXTCONTROLDATA &&
            (changed == kVLColumnCountWidgetID || changed == kVLRowCountWidgetID)) {
            Recount(changed);
        } else if (protocol == IID_ITRISTATECONTROLDATA && changed == kVLPlaceInGridWidgetID) {
            for (WidgetID box : kGridBoxes) {
                if (message == kTurnedOnMessage) {
                    EnableWidget(box);
                } else {
                    DisableWidget(box);
                }
            }
        }
    }

private:
    // Fills the other count box from the one typed into.
    void Recount(WidgetID typed)
    {
        InterfacePtr<IDialogController> dialog(this, UseDefaultIID());
        auto* controller = dynamic_cast<VLSetOffsetDialogController*>(dialog.get());
        if (!controller) {
            return;
        }
        // Only a count the box takes is counted from (typing refuses the others, leaving their
        // text for OK to name).
        const double typedValue = static_cast<double>(controller->GetTextValue(typed));
        if (!(typedValue >= 0 && typedValue <= std::numeric_limits<int32>::max())) {
            return;
        }
        int32 count = static_cast<int32>(typedValue);
        if (count < 2) {
            count = 1;
        }
        const int32 other =
            VLSetOffsetDialogController::OtherCount(controller->GetItemCount(), count);
        const bool columnsTyped = typed == kVLColumnCountWidgetID;
        controller->SetTextValue(kVLColumnCountWidgetID, PMReal(columnsTyped ? count : other),
                                 nullptr, kTrue, /*notify=*/kFalse);
        controller->SetTextValue(kVLRowCountWidgetID, PMReal(columnsTyped ? other : count), nullptr,
                                 kTrue, /*notify=*/kFalse);
    }

    static constexpr WidgetID kCountBoxes[] = {kVLColumnCountWidgetID, kVLRowCountWidgetID};
    static constexpr WidgetID kModeButtons[] = {kVLPlaceIntoFramesWidgetID, kVLPlaceInGridWidgetID,
                                                kVLPlaceAllAtOnceWidgetID};
    static constexpr WidgetID kGridBoxes[] = {
        kVLItemWidthWidgetID, kVLItemHeightWidgetID,  kVLSpacingXWidgetID,
        kVLSpacingYWidgetID,  kVLColumnCountWidgetID, kVLRowCountWidgetID,
    };
};

CREATE_PMINTERFACE(VLSetOffsetDialogObserver, kVLSetOffsetDialogObserverImpl);
