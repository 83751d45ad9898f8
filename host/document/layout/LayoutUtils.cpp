/*
 * Implements three utility interfaces that are registered on one boss: page item type checks,
 * geometry queries with resizing, and rectangle creation. The type checks test the class of the
 * item's boss. GetItemsBounds unions the pasteboard bounds of the items after mapping them into a
 * given space. ResizeItems and CreateRectangle do no editing themselves: each fills in the data of
 * a resize or new page item command and processes it, so the change is made by that command's Do.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/INewPageItemCmdData.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/layout/IRectangleUtils.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

// The layout's utilities on the utils boss.
namespace host {

// IPageItemTypeUtils (kPageItemTypeUtilsImpl): answered from the item's class.
class PageItemTypeUtils final : public CPMUnknown<IPageItemTypeUtils> {
public:
    explicit PageItemTypeUtils(IPMUnknown* boss) : CPMUnknown<IPageItemTypeUtils>(boss) {}

    bool16 IsGroup(const UIDRef& item) const override { return Is(item, kGroupItemBoss); }
    bool16 IsTextFrame(const UIDRef& item) const override { return Is(item, kTextFrameBoss); }
    bool16 IsTextHoldingFrame(const UIDRef& item) const override
    {
        return Is(item, kTextFrameBoss);
    }
    bool16 IsGraphicFrame(const UIDRef& item) const override { return Is(item, kGraphicFrameBoss); }

private:
    // Instantiates the item's boss through its reference, asks IsKindOf against `base`, and
    // converts the bool into kTrue or kFalse.
    static bool16 Is(const UIDRef& item, ClassID base)
    {
        return IsKindOf(InterfacePtr<IPMUnknown>(item, IID_IPMUNKNOWN), base) ? kTrue : kFalse;
    }
};

// IGeometryUtils (kGeometryUtilsImpl).
class GeometryUtils final : public CPMUnknown<IGeometryUtils> {
public:
    explicit GeometryUtils(IPMUnknown* boss) : CPMUnknown<IGeometryUtils>(boss) {}

    PMRect GetItemsBounds(const UIDList& items, const TransformSpace& space,
                          const UIDList* excluding) const override
    {
        // Starts from a default PMRect and grows by union, so an empty list, or one whose items
        // are all excluded, answers that default rectangle.
        PMRect bounds;
        for (int32 i = 0; i < items.Length(); ++i) {
            // Matches on UID only, so `excluding` is expected to name items of the same database.
            if (excluding && excluding->Contains(items.At(i))) {
                continue;
            }
            // The transform of a rectangle is its bounding box, so under a rotating space matrix
            // the result is the box around each mapped box, not around the items' outlines.
            bounds.Union(space.mMatrix.Transform(GetPasteboardBounds(items.GetRef(i))));
        }
        return bounds;
    }

    ErrorCode ResizeItems(const UIDList& items, const TransformSpace& space, int32 option,
                          const TransformOrigin& origin, const ResizeValue& size) override
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizeCmdBoss));
        InterfacePtr<IResizeCmdData> data(command, UseDefaultIID());
        // Only option 0 is taken; any other option answers kFailure and the command is never
        // processed.
        if (!data || option != 0) {
            return kFailure;
        }
        // Passes no from-bounds, which matters because the resize command's Do fails for data that
        // has from-bounds.
        data->Set(space, nullptr, origin, size, kFalse);
        command->SetItemList(items);
        // Answers the processor's result; the resize command fails, for example, when the size is
        // not positive or the origin is not an explicit point in space.
        return CmdUtils::ProcessCommand(command);
    }
};

// IRectangleUtils (kRectangleUtilsImpl).
class RectangleUtils final : public CPMUnknown<IRectangleUtils> {
public:
    explicit RectangleUtils(IPMUnknown* boss) : CPMUnknown<IRectangleUtils>(boss) {}

    UIDRef CreateRectangle(const UIDRef& parent, const PMRect& bounds, bool16 boundsInPasteboard,
                           bool16 inFront, const PMMatrix& transform) override
    {
        InterfacePtr<IHierarchy> parentHierarchy(parent, UseDefaultIID());
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
        InterfacePtr<INewPageItemCmdData> data(command, UseDefaultIID());
        // Without a parent hierarchy or command data, answers gNull and processes nothing.
        if (!data || !parentHierarchy) {
            return UIDRef::gNull;
        }
        PMRect inner = bounds;
        if (boundsInPasteboard) {
            // The parent's inner coordinates: a group's own, a spread layer's spread's.
            PMMatrix toParent = ParentToPasteboardMatrix(parentHierarchy);
            // A parent with ITransform uses its own inner-to-pasteboard matrix; a parent without
            // one keeps the composed matrix of its ancestors.
            InterfacePtr<ITransform> parentTransform(parentHierarchy, UseDefaultIID());
            if (parentTransform) {
                toParent = parentTransform->InnerToPasteboardMatrix();
            }
            // Example: the parent's inner-to-pasteboard matrix translates by (100, 50), so
            // pasteboard bounds (110, 60, 130, 80) become inner bounds (10, 10, 30, 30).
            inner = toParent.Inverse().Transform(bounds);
        }
        // inFront chooses index -1, the index CopySubtree also uses to add copies; otherwise the
        // index is 0.
        data->Set(kRectangleBoss, parent, inner, transform, inFront ? -1 : 0);
        command->SetItemList(UIDList(parent));
        if (CmdUtils::ProcessCommand(command) != kSuccess) {
            return UIDRef::gNull;
        }
        // After a successful Do, the new page item command has replaced the item list with the new
        // item, so the first ref is the rectangle.
        return command->GetItemList()->GetRef(0);
    }
};

HOST_REGISTER_IMPLEMENTATION(PageItemTypeUtils, kPageItemTypeUtilsImpl);
HOST_REGISTER_IMPLEMENTATION(GeometryUtils, kGeometryUtilsImpl);
HOST_REGISTER_IMPLEMENTATION(RectangleUtils, kRectangleUtilsImpl);

}  // namespace host
