/*
 * Moves page items so that a chosen corner of their pasteboard bounds lands on a given point,
 * using one translation with the transform command. The two public functions take the starting
 * corner from group or single-item bounds, and MoveBy applies the difference between the target
 * and that corner.
 */
#include "binding/frames/ItemMoves.h"

#include "binding/frames/FrameResizeHelpers.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/ITransformCmdData.h"

namespace {

// Moves `items` by `point` - `from` with the transform command, in the space of kind
// `spaceKind`; the command's code, 1 when it or its data cannot be had.
ErrorCode MoveBy(const UIDList& items, int32 spaceKind, const PMPoint& from, const PMPoint& point)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
    if (!command || !data) {
        return kFailure;
    }
    data->Set(TransformSpace(spaceKind, PMMatrix()),
              TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace),
              TransformOperation(PMMatrix::Translation(point.X() - from.X(), point.Y() - from.Y()),
                                 TransformOperation::kOrigin, 0),
              kTransformWholeItems);
    command->SetItemList(items);
    return CmdUtils::ProcessCommand(command);
}

}  // namespace

namespace VL {

ErrorCode MoveItemsByPoint(const UIDList& items, const PMPoint& point, PMRect::PointIndex index)
{
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    if (!geometry) {
        return kFailure;
    }
    // The common bounds let all items move by one offset, so they keep their places relative to
    // each other.
    const PMRect bounds =
        geometry->GetItemsBounds(items, TransformSpace(TransformSpace::kPasteboard, PMMatrix()));
    return MoveBy(items, TransformSpace::kPasteboard, bounds.GetPoint(index), point);
}

ErrorCode MoveItemToPoint(const UIDRef& item, const PMPoint& point, PMRect::PointIndex index)
{
    const PMRect bounds = GetFramePasteboardBounds(item);
    // An item without geometry gives zero bounds, so its move starts from (0, 0).
    return MoveBy(UIDList(item), TransformSpace::kParent, bounds.GetPoint(index), point);
}

}  // namespace VL
