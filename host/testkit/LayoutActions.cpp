/*
 * Wraps the host's layout commands so that each runs inside one host.Call through ProcessNow.
 * Moves and scales share Transform, which fixes the transform space, the origin and the
 * whole-items flag and varies only the operation. Resize builds one resize command per item,
 * because each item keeps its own reference point. Duplicate and Group read their result as the
 * command's first resulting item. Process is the common path for commands that take only an item
 * list, and FindPointIndex maps names to rectangle point indices.
 */
#include "host/testkit/LayoutActions.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDuplicateCmdData.h"
#include "host/document/layout/IListCmdData.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/TestHost.h"

#include <utility>

namespace host {
namespace LayoutActions {

static ErrorCode ProcessNow(TestHost& host, const InterfacePtr<ICommand>& command)
{
    // A null command answers kFailure without entering the host.
    return command ? host.Call([&] { return CmdUtils::ProcessCommand(command); }) : kFailure;
}

// The transform command with the records the plug-in passes: the pasteboard, the origin
// (0, 0), and the operation.
static ErrorCode Transform(TestHost& host, const UIDList& items,
                           const TransformOperation& operation)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    // The space is the parent's and the origin an explicit point in pasteboard space with the
    // identity matrix; only the operation differs between callers.
    data->Set(TransformSpace(TransformSpace::kParent, PMMatrix()),
              TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace),
              operation, kTransformWholeItems);
    command->SetItemList(items);
    return ProcessNow(host, command);
}

ErrorCode MoveBy(TestHost& host, const UIDList& items, PMReal dx, PMReal dy)
{
    // A relative translation: every item moves by the same (dx, dy).
    return Transform(host, items, TransformOperation(PMMatrix::Translation(dx, dy)));
}

ErrorCode MoveTopLeftTo(TestHost& host, const UIDList& items, const PMPoint& point)
{
    // Flagged absolute and relative to each item's top-left, so the translation gives the target
    // position rather than an offset.
    return Transform(host, items,
                     TransformOperation(PMMatrix::Translation(point.X(), point.Y()),
                                        TransformOperation::kItemTopLeft,
                                        TransformOperation::kAbsolute));
}

ErrorCode ScaleAboutTopLeft(TestHost& host, const UIDList& items, PMReal fx, PMReal fy)
{
    return Transform(
        host, items,
        TransformOperation(PMMatrix::Scale(fx, fy), TransformOperation::kItemTopLeft, 1));
}

ErrorCode Resize(TestHost& host, const UIDList& items, PMReal width, PMReal height,
                 PMRect::PointIndex fixed)
{
    ErrorCode result = kSuccess;
    // Stops at the first item whose command fails and answers that code; items before it stay
    // resized.
    for (int32 i = 0; i < items.Length() && result == kSuccess; ++i) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizeCmdBoss));
        InterfacePtr<IResizeCmdData> data(command, UseDefaultIID());
        // A missing data interface answers kFailure at once, even after earlier items were
        // resized.
        if (!data) {
            return kFailure;
        }
        // The fixed point comes from the item's current pasteboard bounds; kBottomRight, for
        // example, keeps that corner where it is while width and height change.
        const PMPoint reference = GetPasteboardBounds(items.GetRef(i)).GetPoint(fixed);
        data->Set(TransformSpace(TransformSpace::kParent, PMMatrix()), nullptr,
                  TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                                  TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace,
                                  reference),
                  ResizeValue(ResizeValue::kPasteboardSize, PMMatrix(), 0, 0,
                              ResizeValue::kAbsoluteDimensions, width, height),
                  kFalse);
        // Each command carries only its own item, matching the reference point computed for it.
        command->SetItemList(UIDList(items.GetRef(i)));
        result = ProcessNow(host, command);
    }
    return result;
}

ErrorCode Delete(TestHost& host, const UIDList& items, bool asUser)
{
    // Both delete commands take only an item list, so they go through Process.
    return Process(host, asUser ? kDeleteUIItemsCmdBoss : kDeleteCmdBoss, items);
}

ErrorCode Duplicate(TestHost& host, const UIDRef& item, const PMPoint& offset, UIDRef& copy)
{
    // Reset so that a failed command leaves the null ref.
    copy = UIDRef::gNull;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDuplicateCmdBoss));
    InterfacePtr<IDuplicateCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    data->Set(command, new UIDList(item), UIDRef::gNull, 0);
    data->SetOffset(offset);
    const ErrorCode result = ProcessNow(host, command);
    if (result == kSuccess) {
        // The copy is the command's first resulting item.
        copy = command->GetItemList()->GetRef(0);
    }
    return result;
}

ErrorCode Group(TestHost& host, const UIDList& items, UIDRef& group)
{
    // Reset so that a failed command leaves the null ref.
    group = UIDRef::gNull;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kGroupCmdBoss));
    InterfacePtr<IListCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    data->SetList(new UIDList(items));
    const ErrorCode result = ProcessNow(host, command);
    if (result == kSuccess) {
        // The new group is the command's first resulting item.
        group = command->GetItemList()->GetRef(0);
    }
    return result;
}

ErrorCode Process(TestHost& host, ClassID commandClass, const UIDList& items)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    if (!command) {
        return kFailure;
    }
    command->SetItemList(items);
    return ProcessNow(host, command);
}

bool FindPointIndex(const std::string& name, PMRect::PointIndex& index)
{
    // Names must match exactly, case included; a match writes index, and a miss leaves it
    // untouched.
    static const std::pair<const char*, PMRect::PointIndex> kNames[] = {
        {"top", PMRect::kTopMiddle},
        {"left", PMRect::kLeftMiddle},
        {"bottom", PMRect::kBottomMiddle},
        {"right", PMRect::kRightMiddle},
        {"top-left", PMRect::kTopLeft},
        {"top-right", PMRect::kTopRight},
        {"bottom-right", PMRect::kBottomRight},
        {"bottom-left", PMRect::kBottomLeft},
        {"center", PMRect::kCenter},
    };
    for (const auto& [known, value] : kNames) {
        if (name == known) {
            index = value;
            return true;
        }
    }
    return false;
}

}  // namespace LayoutActions
}  // namespace host
