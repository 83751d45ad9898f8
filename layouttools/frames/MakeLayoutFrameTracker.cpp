/*
 * Turns one gesture of the layout frame tool into a numbered frame. CreateLayoutFrame takes the
 * rectangle from the drag, or on a click from the rectangle dialog. Inside one command sequence it
 * creates the item on the layout-frame layer and runs the host's creation steps, each only while
 * the global error code is still success. NumberNewFrame then adds a centred text-frame label,
 * groups it with the item, reloads the frame manager and numbers the group. BuildPath gives the
 * rectangle-with-diagonals path between two points, and SetBoundingBox fits the item to its own
 * current bounds.
 */
#include "binding/document/LayerAndSwatchHelpers.h"
#include "binding/document/StoryAndPlacingHelpers.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/ui/PluginDialogs.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/ui/SDKLayoutHelper.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/dialogs/IPointListData.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/tools/CPathCreationTracker.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/layout/ILayoutFrameManager.h"
#include "panels/layout/LayoutFrameLayer.h"

#include "host/core/strings/PMString.h"
#include <cmath>
#include <string>

// The layout frame tool's tracker. A drag draws a rectangle; a click asks for its size in the
// rectangle dialog. The rectangle goes onto the layout-frame layer (made when missing), gets a
// text frame of its bounds as label, the two are grouped and the group gets the next free
// number. Everything one drawing makes is one undo step. A refused size (a drag under the
// host's minimum distance, a cancelled dialog) makes nothing.
class MakeLayoutFrameTracker : public CPathCreationTracker {
public:
    explicit MakeLayoutFrameTracker(IPMUnknown* boss) : CPathCreationTracker(boss) {}

    void CreateLayoutFrame(IEvent* e) override;
    void BuildPath(const PMPoint& p1, const PMPoint& p2, PathGeometry* geometry) override;
    ErrorCode SetBoundingBox(const UIDRef& item, const UIDRef& parent,
                             const std::vector<PMPoint>& points) override;

private:
    // The flag word that begins each path of the outline.
    static constexpr int32 kPathBeginFlags = 8;

    // The size typed into the rectangle dialog; false when it was cancelled or cannot open.
    static bool AskRectangleSize(PMPoint& size);
    // The parent of a new frame: the layout-frame layer's spread layer; gNull when none.
    UIDRef FindParentLayer(ILayoutControlData* layoutData) const;
    void NumberNewFrame(const UIDRef& item, const UIDRef& parent);
};

// Name of the command sequence that holds all commands of one drawing.
static const char kLayoutFrameSequenceName[] = "0x3b7c00kVLMakeLayoutFrameToolTitleKey";

void MakeLayoutFrameTracker::CreateLayoutFrame(IEvent* e)
{
    const PMPoint start = GetStartPoint();
    // Without an event the end is the start, which then counts as a click.
    PMPoint end = e ? ConvertToPasteboardConstrained(e->GlobalWhere()) : start;
    NotifyEndTracking(start, end, kTrackingEffect);
    // A move under 1e-8 on both axes is a click, so the size comes from the dialog: start (100,
    // 50) and size (30, 20) give end (130, 70). A cancelled dialog leaves end at start.
    if (std::fabs(start.X() - end.X()) < 1e-8 && std::fabs(start.Y() - end.Y()) < 1e-8) {
        PMPoint size;
        if (AskRectangleSize(size)) {
            end = PMPoint(start.X() + size.X(), start.Y() + size.Y());
        }
    }
    // An end too close to the start collapses both points onto the start, leaving a rectangle with
    // no extent for SufficientSize to refuse.
    const std::vector<PMPoint> points{start, MovedMinimumDistance(end) ? end : start};
    if (!SufficientSize(points)) {
        return;
    }
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    if (!layoutData) {
        return;
    }
    // Every command from here on belongs to this sequence, so the drawing undoes as one step; an
    // early return marks it failed.
    CmdUtils::SequenceContext sequence{PMString(kLayoutFrameSequenceName)};
    const UIDRef parent = FindParentLayer(layoutData);
    if (parent == UIDRef::gNull) {
        sequence.State() = kFailure;
        return;
    }
    bool16 afterPlace = kFalse;
    const UIDRef item = CreatePageItem(parent, points, e, &afterPlace);
    if (item == UIDRef::gNull) {
        sequence.State() = kFailure;
        return;
    }
    // Each later step runs only while no earlier step has set an error, so the first failure skips
    // the rest.
    const auto stillGood = [] { return ErrorUtils::PMGetGlobalErrorCode() == kSuccess; };
    if (stillGood()) {
        ProcessAdditionalCreationCommands(item, parent, points, afterPlace);
    }
    if (stillGood()) {
        SetBoundingBox(item, parent, points);
    }
    if (stillGood()) {
        AddToHierarchy(parent, item);
    }
    if (stillGood()) {
        InterfacePtr<IFrameData> frameData(item, UseDefaultIID());
        // Reaches the item's text model through the content UID of its frame data, if it has one.
        InterfacePtr<IFrameTextModel> frameText(
            frameData ? UIDRef(item.GetDataBase(), frameData->GetContentUID()) : UIDRef::gNull,
            UseDefaultIID());
        InterfacePtr<ITextModel> model(frameText ? frameText->QueryTextModel() : nullptr);
        if (model) {
            // Processes kTextContentCreatedCmdBoss for the item's story with its bool set to
            // false; its result is not checked here.
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTextContentCreatedCmdBoss));
            InterfacePtr<IBoolData> flag(command, UseDefaultIID());
            InterfacePtr<IUIDData> text(command, UseDefaultIID());
            if (flag && text) {
                flag->Set(kFalse);
                text->Set(::GetUIDRef(model));
                (void)CmdUtils::ProcessCommand(command);
            }
        }
    }
    if (stillGood()) {
        ProcessAdditionalSelectionCommands(item);
    }
    // Runs whatever the error state; the global error code after it becomes the sequence's state.
    NumberNewFrame(item, parent);
    sequence.State() = ErrorUtils::PMGetGlobalErrorCode();
}

bool MakeLayoutFrameTracker::AskRectangleSize(PMPoint& size)
{
    InterfacePtr<IDialog> dialog(
        CreatePluginDialog(kVLRectangleDialogRsrcID, IDialog::kMovableModal));
    if (!dialog) {
        return false;
    }
    // The dialog is opened and waited for before its data is read.
    dialog->Open(nullptr, kTrue);
    dialog->WaitForDialog(kFalse);
    InterfacePtr<IBoolData> confirmed(dialog, UseDefaultIID());
    InterfacePtr<IPointListData> result(dialog, UseDefaultIID());
    // A dismissed dialog, or one without a point, gives no size; otherwise the first point is
    // taken as width and height.
    if (!confirmed || !confirmed->GetBool() || !result || result->Length() < 1) {
        return false;
    }
    size = result->GetNthPoint(0);
    return true;
}

UIDRef MakeLayoutFrameTracker::FindParentLayer(ILayoutControlData* layoutData) const
{
    UIDRef layer(::GetDataBase(layoutData->GetDocument()), GetLayerUID());
    // Without a valid layer from the tracker, the active layer is used.
    if (!GetLayerUID().IsValid()) {
        InterfacePtr<IHierarchy> active(layoutData->QueryActiveLayer(0, kFalse));
        layer = ::GetUIDRef(active);
    }
    // A layer already on the layout-frame layer is used as it is; otherwise the layout-frame layer
    // is found or made.
    if (IsOnLayoutFrameLayer(nullptr, layer)) {
        return layer;
    }
    return FindOrCreateLayoutFrameLayer(nullptr, layoutData);
}

// The label: a text frame of the item's bounds, centred on it, grouped with it; the group
// numbered after the frames the document has now.
void MakeLayoutFrameTracker::NumberNewFrame(const UIDRef& item, const UIDRef& parent)
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!facade) {
        return;
    }
    const UIDRef label =
        SDKLayoutHelper().CreateTextFrame(parent, facade->GetPasteboardBounds(item));
    if (label == UIDRef::gNull) {
        return;
    }
    ProcessAdditionalSelectionCommands(label);
    const PMRect itemBounds = facade->GetPasteboardBounds(item);
    const PMRect labelBounds = facade->GetPasteboardBounds(label);
    InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> moveData(move, UseDefaultIID());
    if (moveData) {
        // The offset between centres: item (0,0)-(100,50) has centre (50,25), and a label at
        // (0,0)-(80,40) has (40,20), so the label moves by (10,5).
        const PMReal dx = (itemBounds.Left() + itemBounds.Right()) / 2 -
                          (labelBounds.Left() + labelBounds.Right()) / 2;
        const PMReal dy = (itemBounds.Top() + itemBounds.Bottom()) / 2 -
                          (labelBounds.Top() + labelBounds.Bottom()) / 2;
        moveData->Set(TransformSpace(TransformSpace::kParent, PMMatrix()),
                      TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                                      TransformOrigin::kExplicitPoint,
                                      TransformOrigin::kPointInSpace),
                      TransformOperation(PMMatrix::Translation(dx, dy)), kTransformWholeItems);
        move->SetItemList(UIDList(label));
        (void)CmdUtils::ProcessCommand(move);
    }
    UIDList pair(item);
    pair.Insert(label.GetUID());
    const UIDRef group = ProcessListCommand(pair);
    // A failed grouping leaves the item and label ungrouped and unnumbered.
    if (group.GetDataBase() == nullptr || !group.GetUID().IsValid()) {
        return;
    }
    InterfacePtr<ILayoutFrameManager> manager(UtilsBoss::QueryUtils<ILayoutFrameManager>());
    if (!manager) {
        return;
    }
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    PMString name(kLayoutFrameLayerName);
    name.SetTranslatable(false);
    InterfacePtr<IDocumentLayer> layer(
        FindLayerByName(context ? context->GetContextDocument() : nullptr, name), UseDefaultIID());
    // This reload must come before NextLayoutFrameNumber, which reads only the manager's list. A
    // missing view or layer makes that list empty, so the number becomes 1.
    manager->LoadLayoutFrames(context ? context->GetContextView() : nullptr, layer);
    manager->SetLayoutFrameNumber(group, std::to_string(manager->NextLayoutFrameNumber()));
}

void MakeLayoutFrameTracker::BuildPath(const PMPoint& p1, const PMPoint& p2, PathGeometry* geometry)
{
    if (!geometry) {
        return;
    }
    // Three paths: the rectangle's four corners, then each diagonal. For example, p1 (0,0) and p2
    // (10,5) give corners (0,0), (10,0), (10,5), (0,5) and diagonals (0,0)-(10,5) and
    // (10,0)-(0,5).
    const std::vector<std::vector<PMPoint>> paths{
        {p1, PMPoint(p2.X(), p1.Y()), p2, PMPoint(p1.X(), p2.Y())},
        {p1, p2},
        {PMPoint(p2.X(), p1.Y()), PMPoint(p1.X(), p2.Y())},
    };
    // Cleared first so each call replaces the earlier paths instead of adding to them.
    geometry->Clear();
    for (int32 index = 0; index < static_cast<int32>(paths.size()); ++index) {
        // Each path begins with the same flag word, is selected by its index, and is ended with
        // that index.
        geometry->BeginPath(kPathBeginFlags);
        geometry->SelectPath(index);
        for (const PMPoint& point : paths[static_cast<size_t>(index)]) {
            geometry->AddPoint(point);
        }
        geometry->EndPath(index);
    }
}

ErrorCode MakeLayoutFrameTracker::SetBoundingBox(const UIDRef& item, const UIDRef& parent,
                                                 const std::vector<PMPoint>& /*points*/)
{
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    if (!geometry) {
        // Without geometry utilities the failure is also set as the global error, which stops the
        // later steps in CreateLayoutFrame.
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    // The points are not used: the box is the item's own current bounds, passed as its top-left
    // and bottom-right corners.
    const PMRect bounds = geometry->GetItemsBounds(UIDList(item), TransformSpace());
    return CPathCreationTracker::SetBoundingBox(item, parent, PMPoint(bounds.Left(), bounds.Top()),
                                                PMPoint(bounds.Right(), bounds.Bottom()));
}

CREATE_PMINTERFACE(MakeLayoutFrameTracker, kMakeLayoutFrameTrackerImpl);
