#include "binding/commands/VLDataFieldCommands.h"
#include "binding/interfaces/IvlFacade.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IContentBounds.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransformCmdData.h"

// Fitting a graphic frame's placed content to the frame.

namespace {

// Two factors within this distance count as equal.
constexpr PMReal kFactorTolerance = 1e-8;

// Processes one transform command on `content`: the pasteboard space, an explicit origin, and
// `operation` applied as a whole. The command's code; 1 when it cannot be made.
ErrorCode Transform(const UIDRef& content, const TransformOperation& operation)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
    if (!command || !data) {
        return kFailure;
    }
    data->Set(TransformSpace(TransformSpace::kParent, PMMatrix()),
              TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace),
              operation, kTransformWholeItems);
    command->SetItemList(UIDList(content));
    return CmdUtils::ProcessCommand(command);
}

}  // namespace

ErrorCode VLDataFieldCommands::FitContent(const UIDRef& frame, int32 mode)
{
    InterfacePtr<IHierarchy> frameHierarchy(frame, UseDefaultIID());
    if (!frameHierarchy || frameHierarchy->GetChildCount() == 0) {
        return kFailure;
    }
    const UIDRef content(frame.GetDataBase(), frameHierarchy->GetChildUID(0));
    InterfacePtr<IContentBounds> placed(content, UseDefaultIID());
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!placed || !facade) {
        return kFailure;
    }
    const PMRect contentBounds = placed->GetPasteboardBounds();
    const PMRect frameBounds = facade->GetPasteboardBounds(frame);
    // Content without extent gives no factor: nothing is scaled or moved.
    if (contentBounds.Width() <= 0.0 || contentBounds.Height() <= 0.0) {
        return kFailure;
    }
    const PMReal sx = frameBounds.Width() / contentBounds.Width();
    const PMReal sy = frameBounds.Height() / contentBounds.Height();
    PMReal fx = sx;
    PMReal fy = sy;
    if (mode == 0) {
        fx = fy = sx >= sy - kFactorTolerance ? sy : sx;
    } else if (mode == 1) {
        fx = fy = sx >= sy - kFactorTolerance ? sx : sy;
    }
    // Scale and move are one step for the user: a failing move takes the scale back with it.
    CmdUtils::SequenceContext sequence;
    static_cast<void>(Transform(
        content, TransformOperation(PMMatrix::Scale(fx, fy), TransformOperation::kItemTopLeft, 1)));
    const PMPoint topLeft = frameBounds.GetPoint(PMRect::kTopLeft);
    const ErrorCode result =
        Transform(content, TransformOperation(PMMatrix::Translation(topLeft.X(), topLeft.Y()),
                                              TransformOperation::kItemTopLeft,
                                              TransformOperation::kAbsolute));
    sequence.State() = result;
    return result;
}
