#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutBuilding.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

// The resize command (kResizeCmdBoss, data IResizeCmdData): gives each page item of its item
// list the pasteboard size (width, height) of the data, keeping the data's reference point
// fixed: a point at a fraction (u, v) of the old bounds stays where it is and lies at the same
// fraction of the new ones (a corner keeps its place; a point outside the bounds scales the
// item's position about it). An item inside another listed item changes with it only.
//
// Frames, rectangles and text frames change their inner bounds and keep their matrix, so their
// content stays where it is; a text frame's columns are laid out again. Groups and placed
// content are scaled instead (their matrix changes), so a group's items scale with it.
//
// Fails with 1 and changes nothing when an item is no page item, lies on a locked layer, has
// empty bounds, or (not being a group or placed content) is rotated or sheared; when the size
// is not positive; or when the data has a form the stand-in does not take (see
// IResizeCmdData). One undo step.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do, message kResizeCmdBoss on
// protocol IID_IDOCUMENT, changed-by the command.
class ResizeCmd final : public Command {
public:
    explicit ResizeCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Resize"); }
};

static bool IsDataTaken(const IResizeCmdData& data)
{
    const auto spaceTaken = [](int32 kind) {
        return kind == TransformSpace::kPasteboard || kind == TransformSpace::kParent;
    };
    const TransformOrigin& origin = data.GetOrigin();
    const ResizeValue& size = data.GetSize();
    return spaceTaken(data.GetSpace().mKind) && spaceTaken(origin.mSpaceKind) &&
           !data.HasFromBounds() && !data.GetOption() &&
           origin.mReferenceKind == TransformOrigin::kExplicitPoint &&
           origin.mPointKind == TransformOrigin::kPointInSpace &&
           size.mKind == ResizeValue::kPasteboardSize && size.mMatrix.IsIdentity() &&
           size.mDimensionKind == ResizeValue::kAbsoluteDimensions && size.mWidth > 0.0 &&
           size.mHeight > 0.0;
}

// The new bounds of `old` for size (w, h) with `reference` fixed. The reference's side keeps
// its exact value when the reference is a corner or an edge's point.
static PMRect ResizedBounds(const PMRect& old, const PMPoint& reference, PMReal w, PMReal h)
{
    const PMReal u = (reference.X() - old.Left()) / old.Width();
    const PMReal v = (reference.Y() - old.Top()) / old.Height();
    return PMRect(reference.X() - u * w, reference.Y() - v * h, reference.X() + (1.0 - u) * w,
                  reference.Y() + (1.0 - v) * h);
}

// Whether the item changes by scaling rather than by its bounds.
static bool IsScaledWhenResized(const IPMUnknown* item)
{
    return IsKindOf(item, kGroupItemBoss) || IsKindOf(item, kPlacedContentBoss);
}

void ResizeCmd::Do()
{
    InterfacePtr<IResizeCmdData> data(this, UseDefaultIID());
    const UIDList items = WithoutDescendantsOfListed(*GetItemList());
    if (!data || !IsDataTaken(*data)) {
        FailCommand();
        return;
    }
    if (!CheckChangeablePageItems(items)) {
        return;
    }
    const TransformOrigin& origin = data->GetOrigin();
    const PMPoint reference = origin.mMatrix.Transform(origin.mPoint);
    const PMReal w = data->GetSize().mWidth;
    const PMReal h = data->GetSize().mHeight;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IPMUnknown> item(items.GetRef(i), IID_IPMUNKNOWN);
        InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
        InterfacePtr<ITransform> transform(item, UseDefaultIID());
        const PMRect old = GetPasteboardBounds(item);
        if (!geometry || !transform || old.IsEmpty()) {
            FailCommand("#" + std::to_string(items.At(i).Get()) +
                        " has no width or height to resize from");
            return;
        }
        if (IsScaledWhenResized(item)) {
            const PMMatrix map = PMMatrix::Translation(-reference.X(), -reference.Y()) *
                                 PMMatrix::Scale(w / old.Width(), h / old.Height()) *
                                 PMMatrix::Translation(reference.X(), reference.Y());
            ApplyPasteboardMap(item, map);
            continue;
        }
        const PMMatrix toPasteboard = transform->InnerToPasteboardMatrix();
        if (!toPasteboard.IsAxisAligned()) {
            FailCommand("#" + std::to_string(items.At(i).Get()) +
                        " is rotated or skewed: only an upright item is resized to a size");
            return;
        }
        const PMRect resized = ResizedBounds(old, reference, w, h);
        geometry->SetInnerBounds(toPasteboard.Inverse().Transform(resized));
        LayOutTextFrameColumns(items.GetRef(i));
    }
}

HOST_REGISTER_IMPLEMENTATION(ResizeCmd, kResizeCmdImpl);

}  // namespace host
