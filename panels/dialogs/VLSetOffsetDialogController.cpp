/*
 * Runs the offset options dialog against the option data on its own boss. Opening fills the boxes
 * from the selection bounds and the stored data, remembers the opening column and row counts, and
 * picks frame or grid mode by whether the front document has the layout-frame layer. OK first
 * validates: StoreFields copies the boxes and buttons into the data, and in grid mode CheckGrid
 * recounts the grid from the opening item count and tests it against the spreads. Apply stores the
 * fields again and sets the boss's boolean, which opening cleared, to true.
 */
#include "panels/dialogs/VLSetOffsetDialogController.h"

#include "binding/interfaces/IvlFacade.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ISpreadList.h"
#include "host/ui/CAlert.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IvlOffsetOptionData.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "resources/VLDialogIDs.h"

#include <algorithm>
#include <limits>

// The boxes the layout-frame mode disables: item size, spacing, columns and rows.
static constexpr WidgetID kGridBoxes[] = {
    kVLItemWidthWidgetID, kVLItemHeightWidgetID,  kVLSpacingXWidgetID,
    kVLSpacingYWidgetID,  kVLColumnCountWidgetID, kVLRowCountWidgetID,
};
// Below this a grid edge counts as on a spread edge.
static constexpr double kEdgeTolerance = 1e-8;

static PMRect selectionBounds()
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    return facade ? facade->GetSelectionBounds() : PMRect();
}

static void warn(const char* key)
{
    PMString message(key);
    message.SetTranslatable(kTrue);
    CAlert::WarningAlert(message);
}

InterfacePtr<IvlOffsetOptionData> VLSetOffsetDialogController::QueryData() const
{
    return InterfacePtr<IvlOffsetOptionData>(this, UseDefaultIID());
}

void VLSetOffsetDialogController::InitializeDialogFields(IActiveContext* context)
{
    CvlBaseDialogController::InitializeDialogFields(context);
    SetInitialized(kFalse);
    // The flag stays false unless ApplyDialogFields runs, so a cancelled dialog can be told apart
    // from a confirmed one.
    if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
        confirmed->Set(kFalse);
    }
    InterfacePtr<IvlOffsetOptionData> data = QueryData();
    if (!data) {
        return;
    }
    // These counts fix the number of items to place; CheckGrid and the observer's recount use them
    // rather than whatever was stored later.
    mInitialColumnCount = data->GetColumnCount();
    mInitialRowCount = data->GetRowCount();
    // The size boxes show the selection's extent: bounds from 10 to 110 across give a width of
    // 100.
    const PMRect bounds = selectionBounds();
    const PMPoint spacing = data->GetItemSpacing();
    const struct {
        WidgetID mBox;
        PMReal mValue;
    } shown[] = {
        {kVLItemWidthWidgetID, bounds.Right() - bounds.Left()},
        {kVLItemHeightWidgetID, bounds.Bottom() - bounds.Top()},
        {kVLSpacingXWidgetID, spacing.X()},
        {kVLSpacingYWidgetID, spacing.Y()},
        {kVLColumnCountWidgetID, PMReal(data->GetColumnCount())},
        {kVLRowCountWidgetID, PMReal(data->GetRowCount())},
    };
    for (const auto& box : shown) {
        SetTextValue(box.mBox, box.mValue, nullptr, /*invalidate=*/kTrue, /*notify=*/kTrue);
    }
    // In frame mode the six grid boxes are disabled and the frame button enabled; otherwise the
    // grid button is selected and the frame button disabled, so it cannot be chosen.
    const bool frameMode = HasLayoutFrameLayer(this, GetFrontDocument()) != kFalse;
    SetTriStateControlData(kVLPlaceIntoFramesWidgetID, frameMode ? kTrue : kFalse);
    SetTriStateControlData(kVLPlaceInGridWidgetID, frameMode ? kFalse : kTrue);
    if (frameMode) {
        EnableWidget(kVLPlaceIntoFramesWidgetID);
    } else {
        DisableWidget(kVLPlaceIntoFramesWidgetID);
    }
    for (WidgetID box : kGridBoxes) {
        if (frameMode) {
            DisableWidget(box);
        } else {
            EnableWidget(box);
        }
    }
    if (FindWidget(kVLPlaceIntoFramesWidgetID) != nullptr) {
        SetInitialized(kTrue);
    }
}

WidgetID VLSetOffsetDialogController::ValidateDialogFields(IActiveContext*)
{
    // Storing first lets the check see what is typed now; a non-null widget ID refuses OK and
    // names that box.
    StoreFields();
    InterfacePtr<IvlOffsetOptionData> data = QueryData();
    if (data && data->GetPlaceMode() == IvlOffsetOptionData::kPlaceInGrid) {
        return CheckGrid();
    }
    return WidgetID();
}

void VLSetOffsetDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&)
{
    // Storing again puts the boxes' counts back in the data, replacing the adjusted counts
    // CheckGrid left there.
    StoreFields();
    if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
        confirmed->Set(kTrue);
    }
}

void VLSetOffsetDialogController::StoreFields()
{
    InterfacePtr<IvlOffsetOptionData> data = QueryData();
    if (!data) {
        return;
    }
    // A count beyond what an int32 holds (in a box no check reached) is stored as the nearest
    // one it holds, never converted out of range.
    const auto count = [this](WidgetID box) {
        // NaN and values at or below the int32 minimum fail the first test: NaN gives 0, the rest
        // the minimum; values at or above the maximum give the maximum, and others are truncated,
        // so 3.7 gives 3 and -2.5 gives -2.
        const double value = static_cast<double>(GetTextValue(box));
        if (!(value > std::numeric_limits<int32>::min())) {
            return value < 0 ? std::numeric_limits<int32>::min() : 0;
        }
        return value < std::numeric_limits<int32>::max() ? static_cast<int32>(value)
                                                         : std::numeric_limits<int32>::max();
    };
    data->SetItemSize(
        PMPoint(GetTextValue(kVLItemWidthWidgetID), GetTextValue(kVLItemHeightWidgetID)));
    data->SetItemSpacing(
        PMPoint(GetTextValue(kVLSpacingXWidgetID), GetTextValue(kVLSpacingYWidgetID)));
    data->SetColumnCount(count(kVLColumnCountWidgetID));
    data->SetRowCount(count(kVLRowCountWidgetID));
    int32 mode = IvlOffsetOptionData::kPlaceAllAtOnce;
    // Frames win if both buttons read selected; with neither, the mode stays all at once.
    if (GetTriStateControlData(kVLPlaceIntoFramesWidgetID) == ITriStateControlData::kSelected) {
        mode = IvlOffsetOptionData::kPlaceIntoFrames;
    } else if (GetTriStateControlData(kVLPlaceInGridWidgetID) == ITriStateControlData::kSelected) {
        mode = IvlOffsetOptionData::kPlaceInGrid;
    }
    data->SetPlaceMode(mode);
}

WidgetID VLSetOffsetDialogController::CheckGrid()
{
    InterfacePtr<IvlOffsetOptionData> data = QueryData();
    if (!data) {
        return kVLColumnCountWidgetID;
    }
    // With opening counts 4 by 3 (12 items) and 5 typed, the columns become 4 and the rows
    // OtherCount(12, 4) = 3; a typed 0 or 1 gives 1 column and 12 rows.
    int32 columns = std::min(mInitialColumnCount, data->GetColumnCount());
    if (columns < 2) {
        columns = 1;
    }
    const int32 rows = OtherCount(GetItemCount(), columns);
    data->SetColumnCount(columns);
    data->SetRowCount(rows);
    const PMPoint size = data->GetItemSize();
    const PMPoint spacing = data->GetItemSpacing();

    IDocument* document = GetFrontDocument();
    InterfacePtr<IDocument> documentData(document, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    if (!documentData || !spreads) {
        return kVLColumnCountWidgetID;
    }
    const PMPoint origin = selectionBounds().GetPoint(PMRect::kTopLeft);
    // The grid's far edges: 4 columns of width 100 with spacing 10 from x = 20 end at 4 × 110 + 20
    // = 460.
    const double xEnd = columns * static_cast<double>(size.X() + spacing.X()) + origin.X();
    const double yEnd = rows * static_cast<double>(size.Y() + spacing.Y()) + origin.Y();
    IDataBase* db = ::GetDataBase(document);
    // Spreads are tried from the last; one whose bottom is not below the origin by more than the
    // tolerance is skipped, and the first remaining one the grid overruns refuses it, the width
    // checked before the height.
    for (int32 i = spreads->GetSpreadCount() - 1; i >= 0; --i) {
        InterfacePtr<IGeometry> spread(db, spreads->GetNthSpreadUID(i), UseDefaultIID());
        if (!spread) {
            continue;
        }
        const PMPoint corner = spread->GetBoundsFor(kIdentityMatrix).GetPoint(PMRect::kBottomRight);
        if (!(corner.Y() - kEdgeTolerance > origin.Y())) {
            continue;
        }
        if (xEnd > corner.X() + kEdgeTolerance) {
            warn("0x3b7c00kVLColumnErrerKey");
            return kVLColumnCountWidgetID;
        }
        if (yEnd > corner.Y() + kEdgeTolerance) {
            warn("0x3b7c00kVLRowErrerKey");
            return kVLRowCountWidgetID;
        }
    }
    return WidgetID();
}

int32 VLSetOffsetDialogController::OtherCount(int64 items, int32 count)
{
    // Counts below 1 are taken as 1 and negative items as 0; the rounded-up division is done in 64
    // bits and capped at the int32 maximum, so 12 items over 5 give (12 + 4) / 5 = 3.
    const int64 by = std::max<int64>(count, 1);
    const int64 other = (std::max<int64>(items, 0) + by - 1) / by;
    return static_cast<int32>(std::min<int64>(other, std::numeric_limits<int32>::max()));
}

CREATE_PMINTERFACE(VLSetOffsetDialogController, kVLSetOffsetDialogControllerImpl);
