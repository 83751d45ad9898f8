/*
 * Runs the layout frame list panel: it lists the manager's layout frames as tree rows, mirrors the
 * layout selection into the list and the number and geometry fields, and writes field edits back
 * to the frame. UpdateList reloads the manager and rebuilds the tree, which the hierarchy adapter
 * fills from the same sorted frames, so a row's index is the frame's index in
 * GetSortedLayoutFrames. SelectFrameInLayout and ApplyFrameEdits work from the rows selected in
 * the tree, mapping each row to a label and the label to its enclosing group. Field positions are
 * relative to the spread origin while geometry works in pasteboard coordinates, so values are
 * shifted by GetSpreadOriginOfItem in both directions.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/ui/CAlert.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/treeview/UIDNodeID.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITextValue.h"
#include "layouttools/framelist/ILayoutFrmLstPanel.h"
#include "layouttools/framelist/LayoutFrameRowText.h"
#include "layouttools/frames/ILayoutFrameData.h"
#include "layouttools/frames/LayoutFrameImpl.h"
#include "layouttools/frames/LayoutFrameNumbers.h"
#include "panels/layout/ILayoutFrame.h"
#include "panels/layout/ILayoutFrameManager.h"

#include <vector>

// The numbers a user may give a frame.
static constexpr long kLowestFrameNumber = 1;
static constexpr long kHighestFrameNumber = 999999;

// Returns null when the utilities boss has no manager, and every caller treats that as nothing to
// do.
static InterfacePtr<ILayoutFrameManager> queryManager()
{
    return InterfacePtr<ILayoutFrameManager>(UtilsBoss::QueryUtils<ILayoutFrameManager>());
}

// The label's nearest ancestor when the type utilities take it for a container (a group).
static UIDRef groupOfLabel(const UIDRef& label)
{
    // Only the first ancestor in the list is checked, so a label whose parent is not a group
    // yields null and callers stop.
    InterfacePtr<IHierarchy> hierarchy(label, UseDefaultIID());
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (!hierarchy || !types) {
        return UIDRef::gNull;
    }
    UIDList ancestors(label.GetDataBase());
    hierarchy->GetAncestors(&ancestors, IID_IPMUNKNOWN);
    if (ancestors.IsEmpty() || !types->IsGroup(ancestors.GetRef(0))) {
        return UIDRef::gNull;
    }
    return ancestors.GetRef(0);
}

// The layout frame list panel's logic (ILayoutFrmLstPanel on the panel boss). It keeps nothing:
// the frames come from the layout-frame manager, reloaded at every rebuild.
class LayoutFrmLstPanel : public CPMUnknown<ILayoutFrmLstPanel> {
public:
    explicit LayoutFrmLstPanel(IPMUnknown* boss) : CPMUnknown<ILayoutFrmLstPanel>(boss) {}

    void Refresh() override { UpdateList(); }
    void UpdateList() override;
    void SelectFrameInLayout() override;
    void ToggleLayerVisibility() override;
    void ApplyFrameEdits() override;

    // The label's number and its frame's place and size (relative to its spread's origin) into
    // the five fields, without notification.
    void ShowFrameInFields(const UIDRef& label);

private:
    IControlView* FindWidget(WidgetID widget) const
    {
        return CvlBaseWidgetObserver::FindWidget(this, widget);
    }
    // The labels of the selected rows, in selection order.
    UIDList SelectedLabels(IDataBase* db) const;
    // The last label among the layout selection (or inside a selected group) with a number.
    UIDRef FindSelectedLabel() const;
    void SetValue(WidgetID widget, PMReal value) const;
    // Resizes the frame's parts to w x h about the target, then puts each top-left on it.
    void ApplyToParts(const UIDList& parts, const PMPoint& target, PMReal w, PMReal h) const;
    PMReal GetValue(WidgetID widget) const;
};

void LayoutFrmLstPanel::UpdateList()
{
    InterfacePtr<ILayoutFrameManager> manager = queryManager();
    if (!manager) {
        return;
    }
    // The reload comes first so that both this method and the tree adapter, which reads the
    // manager without reloading, see the current frames.
    manager->ReloadLayoutFrames();
    const UIDRef layerRef = manager->GetLayerRef();
    IControlView* tree = FindWidget(kVLLayoutFrmTreeWidgetID);
    if (InterfacePtr<ITreeViewMgr> treeManager{tree, UseDefaultIID()}) {
        // The flag passed to ClearTree is kTrue only when there is no layout-frame layer;
        // ChangeRoot then has the tree take its root and rows from the adapter again.
        treeManager->ClearTree(layerRef == UIDRef::gNull ? kTrue : kFalse);
        treeManager->ChangeRoot(kTrue);
    }
    if (layerRef != UIDRef::gNull) {
        InterfacePtr<IDocumentLayer> layer(layerRef, UseDefaultIID());
        InterfacePtr<ITextControlData> button(FindWidget(kVLLayoutFrmShowHideButtonWidgetID),
                                              UseDefaultIID());
        if (layer && button) {
            // The label is chosen from the layer's current visibility, one string while it is
            // visible and another while it is hidden.
            button->SetString(
                PMString(layer->IsVisible() ? "0x3b7c00kVLHideAll" : "0x3b7c00kVLShowAll"));
        }
    }
    // With no numbered label in the layout selection the method stops here and the fields are not
    // touched.
    const UIDRef candidate = FindSelectedLabel();
    if (candidate == UIDRef::gNull) {
        return;
    }
    const std::vector<ILayoutFrame*> frames = manager->GetSortedLayoutFrames();
    int32 index = -1;
    // Matching by UID gives the row index, because the adapter's nth child is the nth frame of the
    // same sorted list; the loop keeps the last match, and index stays -1 when the label is not
    // among the frames.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i]->GetRef().GetUID() == candidate.GetUID()) {
            index = static_cast<int32>(i);
        }
    }
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
    InterfacePtr<ITreeViewController> controller(tree, UseDefaultIID());
    if (index < 0 || !adapter || !controller) {
        return;
    }
    const NodeID row = adapter->GetNthChild(adapter->GetRootNode(), index);
    // All rows are deselected first so only the found row ends selected, and the fields are filled
    // only when that row exists.
    controller->DeselectAll(kFalse, kTrue);
    if (row.IsValid()) {
        controller->Select(row, kFalse, kTrue);
        ShowFrameInFields(candidate);
    }
}

UIDRef LayoutFrmLstPanel::FindSelectedLabel() const
{
    IActiveContext* context = GetSessionActiveContext();
    InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                 UseDefaultIID());
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (!suite || !types) {
        return UIDRef::gNull;
    }
    UIDList items;
    suite->GetSelectedItems(ILayoutTarget::kAddStandoffs, items);
    // An item counts only when it has frame data and a non-empty number.
    const auto hasNumber = [](const UIDRef& item) {
        InterfacePtr<ILayoutFrameData> data(item, UseDefaultIID());
        return data && data->GetNumber().Length() > 0;
    };
    // Plain items and a group's descendants with frame data are scanned in selection order, and a
    // later numbered item replaces an earlier one, so the result is the last numbered label found.
    // For example, selecting a numbered frame and then a group holding two numbered frames gives
    // the group's second frame in GetDescendents order.
    UIDRef candidate = UIDRef::gNull;
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        if (!types->IsGroup(item)) {
            if (hasNumber(item)) {
                candidate = item;
            }
            continue;
        }
        InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
        UIDList descendants(item.GetDataBase());
        if (hierarchy) {
            hierarchy->GetDescendents(&descendants, IID_IFRAMEDATA);
        }
        for (int32 d = 0; d < descendants.Length(); ++d) {
            if (hasNumber(descendants.GetRef(d))) {
                candidate = descendants.GetRef(d);
            }
        }
    }
    return candidate;
}

UIDList LayoutFrmLstPanel::SelectedLabels(IDataBase* db) const
{
    UIDList labels(db);
    InterfacePtr<ITreeViewController> controller(FindWidget(kVLLayoutFrmTreeWidgetID),
                                                 UseDefaultIID());
    if (!controller) {
        return labels;
    }
    // UIDs go in the order the controller reports its selected items; nodes that are not UID nodes
    // are skipped, and the UIDs are tied to the database the caller passes, which is the layer's.
    for (const NodeID& node : controller->GetSelectedItems()) {
        TreeNodePtr<UIDNodeID> uidNode(node);
        if (uidNode) {
            labels.Insert(uidNode->GetUID());
        }
    }
    return labels;
}

void LayoutFrmLstPanel::SelectFrameInLayout()
{
    IActiveContext* context = GetSessionActiveContext();
    InterfacePtr<ILayoutSelectionSuite> selection(
        context ? context->GetContextSelection() : nullptr, UseDefaultIID());
    InterfacePtr<ILayoutFrameManager> manager = queryManager();
    if (!selection || !manager) {
        return;
    }
    const UIDRef layerRef = manager->GetLayerRef();
    InterfacePtr<IDocumentLayer> layer(layerRef, UseDefaultIID());
    // Nothing is selected in the layout while the layout-frame layer is hidden or missing.
    if (!layer || !layer->IsVisible()) {
        return;
    }
    const UIDList labels = SelectedLabels(layerRef.GetDataBase());
    if (labels.IsEmpty()) {
        return;
    }
    // Only the first selected row decides, and it is its label's group, not the label itself, that
    // gets selected.
    const UIDRef group = groupOfLabel(labels.GetRef(0));
    if (group == UIDRef::gNull) {
        return;
    }
    // The previous layout selection is cleared so the group ends up the only selected item, and
    // the view scrolls to it.
    selection->DeselectAllPageItems();
    selection->SelectPageItems(UIDList(group), Selection::kAddTo, Selection::kScrollToSelection);
    // With several rows selected the fields keep their values, since they can show only one frame.
    if (labels.Length() == 1) {
        ShowFrameInFields(labels.GetRef(0));
    }
}

void LayoutFrmLstPanel::ToggleLayerVisibility()
{
    InterfacePtr<ILayoutFrameManager> manager = queryManager();
    InterfacePtr<IDocumentLayer> layer(manager ? manager->GetLayerRef() : UIDRef::gNull,
                                       UseDefaultIID());
    if (layer) {
        // The show-layer command gets the opposite of the current visibility in its IBoolData and
        // the layer as its only item; its result is dropped, so any error stays in the global
        // error code.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kShowLayerCmdBoss));
        InterfacePtr<IBoolData> visible(command, UseDefaultIID());
        if (visible) {
            visible->Set(layer->IsVisible() ? kFalse : kTrue);
            command->SetItemList(UIDList(manager->GetLayerRef()));
            (void)CmdUtils::ProcessCommand(command);
        }
    }
    // The list is rebuilt even when there is no layer, which clears the tree.
    UpdateList();
}

void LayoutFrmLstPanel::ApplyFrameEdits()
{
    // All five fields are read before anything is checked; a missing field reads as 0.
    const PMReal x = GetValue(kVLLayoutFrmLeftWidgetID);
    const PMReal y = GetValue(kVLLayoutFrmTopWidgetID);
    const PMReal w = GetValue(kVLLayoutFrmWidthWidgetID);
    const PMReal h = GetValue(kVLLayoutFrmHeightWidgetID);
    InterfacePtr<ITextControlData> numberField(FindWidget(kVLLayoutFrmNumberWidgetID),
                                               UseDefaultIID());
    PMString number = numberField ? numberField->GetString() : PMString();
    number.SetTranslatable(false);
    // The whole value is checked before it is narrowed, so digits beyond a long (or an int32)
    // never wrap round into the range.
    if (!ReadLayoutFrameNumberInRange(number.GetUTF8String(), kLowestFrameNumber,
                                      kHighestFrameNumber)) {
        // When the number is refused nothing is moved, resized or renumbered.
        CAlert::WarningAlert(PMString("0x3b7c00kVLLayoutFrameNoRangeErrorMsgKey"));
        return;
    }
    IActiveContext* context = GetSessionActiveContext();
    InterfacePtr<ILayoutSelectionSuite> selection(
        context ? context->GetContextSelection() : nullptr, UseDefaultIID());
    InterfacePtr<ILayoutFrameManager> manager = queryManager();
    if (!selection || !manager) {
        return;
    }
    // Rows are read against the layer's database, the one their UIDs belong to; with no layer the
    // list has no database and the edit ends.
    const UIDList labels = SelectedLabels(manager->GetLayerRef().GetDataBase());
    if (labels.IsEmpty() || labels.GetDataBase() == nullptr) {
        return;
    }
    // Only the first selected row's group is edited. A label outside a group gives a null group,
    // so groupHierarchy is null and the edit ends.
    const UIDRef group = groupOfLabel(labels.GetRef(0));
    InterfacePtr<IHierarchy> groupHierarchy(group, UseDefaultIID());
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!groupHierarchy || !geometry || !facade) {
        return;
    }
    UIDList parts(group.GetDataBase());
    groupHierarchy->GetDescendents(&parts, IID_IFRAMEDATA);
    // The fields hold spread-relative values, so the spread origin is added back: with an origin
    // of (-300, 50) and fields of 10 and 20 the target is (-290, 70) on the pasteboard.
    const PMPoint origin = GetSpreadOriginOfItem(labels.GetRef(0));
    const PMPoint target(origin.X() + x, origin.Y() + y);
    {
        // The resize, the moves and the renumbering run inside one command sequence, which ends
        // when `sequence` goes out of scope, before the list is rebuilt.
        CmdUtils::SequenceContext sequence(PMString("0x3b7c00kVLChangeLayoutFrameKey"));
        ApplyToParts(parts, target, w, h);
        LayoutFrameImpl(group).SetNumber(number);
    }
    // The new number is announced on the frames' own protocol, which the panel does not hear:
    // the list is sorted again here so that its rows stay in number order.
    UpdateList();
}

void LayoutFrmLstPanel::ApplyToParts(const UIDList& parts, const PMPoint& target, PMReal w,
                                     PMReal h) const
{
    // The resize sets absolute pasteboard dimensions of w by h about the explicit point `target`,
    // and the parts are then moved so that their top-left corners land on that point, leaving them
    // at the size and place the fields give.
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!geometry || !facade) {
        return;
    }
    (void)geometry->ResizeItems(parts, TransformSpace(TransformSpace::kPasteboard, PMMatrix()), 0,
                                TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                                                TransformOrigin::kExplicitPoint,
                                                TransformOrigin::kPointInSpace, target),
                                ResizeValue(ResizeValue::kPasteboardSize, PMMatrix(), 0, 0,
                                            ResizeValue::kAbsoluteDimensions, w, h));
    for (int32 i = 0; i < parts.Length() && i < 2; ++i) {
        (void)facade->MoveItemsToPoint(parts.GetRef(i), target, PMRect::kTopLeft);
    }
}

void LayoutFrmLstPanel::ShowFrameInFields(const UIDRef& label)
{
    InterfacePtr<ILayoutFrameData> data(label, UseDefaultIID());
    InterfacePtr<ITextControlData> numberField(FindWidget(kVLLayoutFrmNumberWidgetID),
                                               UseDefaultIID());
    if (numberField) {
        // A label without frame data empties the number field instead of leaving the previous
        // number in it.
        PMString number(data ? PMString(data->GetNumber()) : PMString());
        number.SetTranslatable(false);
        numberField->SetString(number, kTrue, kFalse);
    }
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    InterfacePtr<IPMUnknown> item(label, IID_IPMUNKNOWN);
    if (!facade) {
        return;
    }
    // The values written are the inverse of ApplyFrameEdits, the bounds minus the spread origin: a
    // frame whose left is -290 on a spread whose origin is at -300 shows 10.
    const PMRect bounds = facade->GetItemBounds(item);
    const PMPoint origin = GetSpreadOriginOfItem(label);
    SetValue(kVLLayoutFrmLeftWidgetID, bounds.Left() - origin.X());
    SetValue(kVLLayoutFrmTopWidgetID, bounds.Top() - origin.Y());
    SetValue(kVLLayoutFrmWidthWidgetID, bounds.Width());
    SetValue(kVLLayoutFrmHeightWidgetID, bounds.Height());
}

void LayoutFrmLstPanel::SetValue(WidgetID widget, PMReal value) const
{
    if (InterfacePtr<ITextValue> field{FindWidget(widget), UseDefaultIID()}) {
        field->SetTextFromValue(value, kTrue, kFalse);
    }
}

// A missing field reads as 0, which ApplyFrameEdits passes on as a coordinate or a size.
PMReal LayoutFrmLstPanel::GetValue(WidgetID widget) const
{
    InterfacePtr<ITextValue> field(FindWidget(widget), UseDefaultIID());
    return field ? field->GetTextAsValue() : 0.0;
}

CREATE_PMINTERFACE(LayoutFrmLstPanel, kLayoutFrmLstPanelImpl);
