#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

// The transform command (kTransformCmdBoss, data ITransformCmdData): transforms the page items
// of its item list on the pasteboard as TransformRecords.h describes (an item inside another
// listed item moves with it only). One undo step; the items' geometry is untouched, only their
// inner-to-parent matrices change, so moving back restores them exactly.
//
// Fails with 1 and changes nothing when an item is no page item or lies on a locked layer, a
// record has a kind the stand-in does not take, the mode is not kTransformWholeItems, or the
// space's matrix cannot be inverted.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do, message kTransformCmdBoss on
// protocol IID_IDOCUMENT, changed-by the command.
class TransformCmd final : public Command {
public:
    explicit TransformCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Transform"); }
};

static bool IsTakenSpaceKind(int32 kind)
{
    return kind == TransformSpace::kPasteboard || kind == TransformSpace::kParent;
}

// The pasteboard map of one item with reference point `reference` (see TransformOperation).
static PMMatrix PasteboardMap(const PMMatrix& transformation, const PMPoint& reference,
                              bool absolute)
{
    const PMPoint t = transformation.GetTranslation();
    const PMMatrix linear(transformation.A(), transformation.B(), transformation.C(),
                          transformation.D(), 0.0, 0.0);
    if (linear.A() == 1.0 && linear.B() == 0.0 && linear.C() == 0.0 && linear.D() == 1.0) {
        // A pure move: one translation, so that moving back is exact.
        return absolute ? PMMatrix::Translation(t.X() - reference.X(), t.Y() - reference.Y())
                        : PMMatrix::Translation(t.X(), t.Y());
    }
    const PMMatrix toReference = PMMatrix::Translation(-reference.X(), -reference.Y());
    const PMPoint target = absolute ? t : reference + t;
    return toReference * linear * PMMatrix::Translation(target.X(), target.Y());
}

void TransformCmd::Do()
{
    InterfacePtr<ITransformCmdData> data(this, UseDefaultIID());
    const UIDList items = WithoutDescendantsOfListed(*GetItemList());
    if (!data) {
        FailCommand();
        return;
    }
    const TransformSpace& space = data->GetSpace();
    const TransformOrigin& origin = data->GetOrigin();
    const TransformOperation& operation = data->GetOperation();
    PMMatrix pasteboardToSpace = space.mMatrix;  // inverted below
    const bool recordsTaken = IsTakenSpaceKind(space.mKind) &&
                              IsTakenSpaceKind(origin.mSpaceKind) &&
                              origin.mReferenceKind == TransformOrigin::kExplicitPoint &&
                              origin.mPointKind == TransformOrigin::kPointInSpace &&
                              (operation.mAbout == TransformOperation::kOrigin ||
                               operation.mAbout == TransformOperation::kItemTopLeft) &&
                              data->GetMode() == kTransformWholeItems && pasteboardToSpace.Invert();
    if (!recordsTaken) {
        FailCommand();
        return;
    }
    if (!CheckChangeablePageItems(items)) {
        return;
    }
    // The operation in pasteboard coordinates: into the space, transform, back.
    const PMMatrix transformation = space.mMatrix.IsIdentity()
                                        ? operation.mMatrix
                                        : pasteboardToSpace * operation.mMatrix * space.mMatrix;
    const PMPoint originPoint = origin.mMatrix.Transform(origin.mPoint);
    const bool absolute = operation.mPlacement == TransformOperation::kAbsolute;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IPMUnknown> item(items.GetRef(i), IID_IPMUNKNOWN);
        const PMPoint reference = operation.mAbout == TransformOperation::kOrigin
                                      ? originPoint
                                      : GetPasteboardBounds(item).GetPoint(PMRect::kTopLeft);
        ApplyPasteboardMap(item, PasteboardMap(transformation, reference, absolute));
    }
}

HOST_REGISTER_IMPLEMENTATION(TransformCmd, kTransformCmdImpl);

}  // namespace host
