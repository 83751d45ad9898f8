/*
 * Fits the current selection into a layout frame and pastes the clipboard into such a frame.
 * PasteIntoFrame runs, in one named command sequence, the paste, then FitSelectionToFrame when the
 * place flags ask for fitting, then a move of the selection's top-left onto the frame's top-left.
 * A failing step skips the later ones and marks the sequence as failed. Scaling goes through
 * scaleItems, one transform command per call, and keepsProportions chooses for each item whether
 * the uniform factor replaces the two axis factors.
 */
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/selection/TemplateClipboardSteps.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/templates/CTmplFileFacade.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"

namespace {

// Two scale factors count as equal within this much.
constexpr PMReal kFactorTolerance = 1e-8;

// Scales `items` by (sx, sy) about `origin` (pasteboard coordinates) with one transform
// command: the command's error, 1 when it cannot be made.
ErrorCode scaleItems(const UIDList& items, PMReal sx, PMReal sy, const PMPoint& origin)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
    if (!command || !data) {
        return kFailure;
    }
    // Scales in each item's parent space about an explicit pasteboard point, so that point stays
    // fixed while the items grow or shrink around it; kTransformWholeItems transforms the items as
    // wholes.
    data->Set(TransformSpace(TransformSpace::kParent, kIdentityMatrix),
              TransformOrigin(TransformSpace::kPasteboard, kIdentityMatrix,
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace,
                              origin),
              TransformOperation(PMMatrix::Scale(sx, sy), TransformOperation::kOrigin),
              kTransformWholeItems);
    command->SetItemList(items);
    return CmdUtils::ProcessCommand(command);
}

// Whether the place flags keep the proportions of this item (its kind's flag is set).
bool keepsProportions(int32 flags, const IPageItemTypeUtils* types, const UIDRef& item)
{
    // Without the type utilities no kind is recognised, so every item gets the two axis factors.
    if (types == nullptr) {
        return false;
    }
    return ((flags & kTmplPlaceKeepTextFrameProportions) != 0 && types->IsTextFrame(item)) ||
           ((flags & kTmplPlaceKeepSecondKindProportions) != 0 && types->IsGraphicFrame(item)) ||
           ((flags & kTmplPlaceKeepThirdKindProportions) != 0 && types->IsGroup(item));
}

}  // namespace

ErrorCode CTmplFileFacade::FitSelectionToFrame(const PMRect& frame)
{
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    InterfacePtr<IvlSuite> suite(selection ? selection->GetActiveSelection() : nullptr,
                                 UseDefaultIID());
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!suite || !facade) {
        return kFailure;
    }
    UIDList items;
    // The selected items are gathered with kAddStandoffs, and their common bounds give the
    // factors.
    suite->GetSelectedItems(ILayoutTarget::kAddStandoffs, items);
    const PMRect bounds = facade->GetItemsBounds(items);
    // Bounds without width or height have no finite factor: nothing can be fitted.
    if (!(bounds.Width() > 0.0) || !(bounds.Height() > 0.0)) {
        return kFailure;
    }
    const PMReal sx = frame.Width() / bounds.Width();
    const PMReal sy = frame.Height() / bounds.Height();
    // The smaller factor keeps the scaled bounds inside the frame on both axes: a 200x100 frame
    // and 100x100 bounds give sx 2, sy 1 and uniform 1. Within the tolerance the factors count as
    // equal and sy is taken.
    const PMReal uniform = sx >= sy - kFactorTolerance ? sy : sx;
    // Scaling is about the frame's centre; PasteIntoFrame moves the result onto the frame
    // afterwards.
    const PMPoint origin(frame.GetHCenter(), frame.GetVCenter());
    const int32 flags = GetPlaceFlags();
    // Keeping proportions overall scales all items together in one command, so their arrangement
    // keeps its shape.
    if ((flags & kTmplPlaceKeepProportions) != 0) {
        return scaleItems(items, uniform, uniform, origin);
    }
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    // Otherwise each item gets its own command about the same centre, uniform where its kind's
    // flag is set. A failure stops the loop with earlier items already scaled; only an enclosing
    // sequence such as PasteIntoFrame's undoes them.
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        const bool keep = keepsProportions(flags, types.get(), item);
        if (scaleItems(UIDList(item), keep ? uniform : sx, keep ? uniform : sy, origin) !=
            kSuccess) {
            return kFailure;
        }
    }
    return kSuccess;
}

ErrorCode CTmplFileFacade::PasteIntoFrame(const PMRect& frame, bool16 paste, IControlView* view)
{
    PMString name("0x3b7c00kVLTmplPlacementCmdKey");
    name.SetTranslatable(kTrue);
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (sequence != nullptr) {
        sequence->SetName(name);
    }
    ErrorCode result = kSuccess;
    if (paste) {
        // Asking to paste without a view fails before anything changes; without paste, the
        // existing selection is fitted and moved.
        result = view != nullptr ? PasteClipboard(view) : kFailure;
    }
    if (result == kSuccess && (GetPlaceFlags() & kTmplPlaceFitToFrame) != 0 &&
        FitSelectionToFrame(frame) != kSuccess) {
        result = kFailure;
    }
    if (result == kSuccess) {
        // This runs after the fit, so the top-left of the scaled bounds lands on the frame's
        // top-left; the move happens whether or not fitting was asked for.
        result = MoveSelectionTo(frame.LeftTop(), PMRect::kTopLeft);
    }
    if (result != kSuccess) {
        // Ending the sequence with the error set undoes all of it, as one step.
        ErrorUtils::PMSetGlobalErrorCode(result);
    }
    if (sequence != nullptr) {
        (void)CmdUtils::EndCommandSequence(sequence);
    }
    return result;
}
