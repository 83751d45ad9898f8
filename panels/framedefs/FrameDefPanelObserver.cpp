/*
 * Implements the shared observer of the frame-definition panels. Attaching hooks it to the
 * selection, to each listed widget on that widget's protocol and to the active context's document,
 * and detaching undoes the same steps. Update gives the base class every message first, moves the
 * observed document when the active context reports a document change, and otherwise routes a
 * control view's message to WidgetChanged by widget ID. Lazy notifications end in Refresh. The
 * static helpers query the selection suites and test whether the selected frames carry data-field
 * elements.
 */
#include "panels/framedefs/FrameDefPanelObserver.h"

#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "binding/selection/SelectionHelpers.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IFrameType.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/widgets/IControlView.h"

#include <utility>

FrameDefPanelObserver::FrameDefPanelObserver(IPMUnknown* boss, std::vector<PanelWidget> widgets)
    : vlBaseWidgetObserver(boss, IID_IOBSERVER), mWidgets(std::move(widgets))
{}

void FrameDefPanelObserver::AutoAttach()
{
    ActiveSelectionObserver::AutoAttach();
    for (const PanelWidget& widget : mWidgets) {
        AttachToWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
    }
    // Attaching to the current document here lets the panel follow the document that is active
    // when it appears; later switches arrive through Update.
    SwitchDocumentSubject(GetExecutionContextSession()->GetActiveContext());
    // AfterAttach runs last, after the widgets and the document are attached, so a panel's own
    // step can rely on them.
    AfterAttach();
}

void FrameDefPanelObserver::AutoDetach()
{
    ActiveSelectionObserver::AutoDetach();
    for (const PanelWidget& widget : mWidgets) {
        DetachFromWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
    }
    // The document subject is detached only while one is observed, so with no document nothing is
    // detached.
    if (GetObservedDocument() != nullptr) {
        DetachFromDocumentSubject();
    }
}

void FrameDefPanelObserver::Update(ClassID message, ISubject* subject, PMIID protocol,
                                   ChangedBy changedBy)
{
    // The base class sees every message first, so its selection hooks still run; the rest of this
    // method only adds panel handling.
    ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
    // An active-context message never reaches WidgetChanged; only one whose change came from the
    // document interface moves the document subject.
    if (protocol == IID_IACTIVECONTEXT) {
        if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
            InterfacePtr<IActiveContext> context(subject, UseDefaultIID());
            SwitchDocumentSubject(context.get());
        }
        return;
    }
    // Any subject that is a control view is treated as a panel widget, whatever the message, so
    // WidgetChanged has to read the widget's state itself.
    InterfacePtr<IControlView> widget(subject, UseDefaultIID());
    if (widget) {
        WidgetChanged(widget->GetWidgetID());
    }
}

void FrameDefPanelObserver::LazyUpdate(ISubject* subject, PMIID protocol,
                                       const LazyNotificationData* data)
{
    // The base lazy handling runs before Refresh, and each lazy delivery ends in one refresh.
    CObserver::LazyUpdate(subject, protocol, data);
    Refresh();
}

InterfacePtr<IvlSuite> FrameDefPanelObserver::QuerySelectionSuite()
{
    // When there is no selection manager, the returned pointer is null.
    return InterfacePtr<IvlSuite>(GetSelectionManager(), UseDefaultIID());
}

InterfacePtr<IvlTmplFmtDefSuite> FrameDefPanelObserver::QueryDefinitionSuite()
{
    InterfacePtr<IvlSuite> suite = QuerySelectionSuite();
    // The definition suite is queried from the selection suite, so it is null whenever that suite
    // is.
    return InterfacePtr<IvlTmplFmtDefSuite>(suite, UseDefaultIID());
}

static bool isOfKind(const UIDRef& item, FrameDefPanelObserver::FrameKind kind)
{
    // An item without a frame type matches no kind.
    InterfacePtr<IFrameType> type(item, UseDefaultIID());
    if (!type) {
        return false;
    }
    const bool text = type->IsTextFrame() != kFalse;
    // The graphic test runs only for frames that are not text, so a frame that answers yes to both
    // counts only as text.
    const bool graphic = !text && type->IsGraphicFrame() != kFalse;
    switch (kind) {
    case FrameDefPanelObserver::FrameKind::kText:
        return text;
    case FrameDefPanelObserver::FrameKind::kGraphic:
        return graphic;
    case FrameDefPanelObserver::FrameKind::kTextOrGraphic:
        return text || graphic;
    }
    // Reached only for a kind value outside the enum.
    return false;
}

// Several items selected: every selected frame of the kind has a data-field element.
static bool everySelectedFrameIsBound(IvlSuite& suite, FrameDefPanelObserver::FrameKind kind)
{
    UIDList items;
    suite.GetSelectedItems(ILayoutTarget::kAddStandoffs, items);
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    // With fewer than two items or no facade the answer is false; a single item is covered by the
    // selection's own element in SelectionHasBoundFrames.
    if (items.Length() < 2 || !facade) {
        return false;
    }
    bool found = false;
    // Items of another kind are skipped, and the first frame of the kind without an element ends
    // the test. Example: a bound text frame and an unbound graphic frame give true for kText and
    // false for kTextOrGraphic.
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        if (!isOfKind(item, kind)) {
            continue;
        }
        if (facade->GetItemElement(item) == XMLReference()) {
            return false;
        }
        found = true;
    }
    // found stays false when no selected item is a frame of the kind, so a selection of only other
    // items is not bound.
    return found;
}

bool FrameDefPanelObserver::SelectionHasBoundFrames(IvlSuite& suite, FrameKind kind)
{
    const bool text = suite.SelectionHasElementItems() != kFalse;
    const bool graphic = suite.SelectionElementItemsState() != kFalse;
    const bool selected = kind == FrameKind::kText      ? text
                          : kind == FrameKind::kGraphic ? graphic
                                                        : text || graphic;
    if (!selected) {
        return false;
    }
    XMLReference element;
    suite.GetSelectionXMLElement(element);
    // One element for the selection is enough; otherwise each frame of the kind among several
    // selected items needs its own element.
    return element != XMLReference() || everySelectedFrameIsBound(suite, kind);
}

void FrameDefPanelObserver::EnableWidgets(const std::vector<WidgetID>& widgets, bool16 enable) const
{
    for (WidgetID widget : widgets) {
        EnableWidget(this, widget, enable);
    }
}

void FrameDefPanelObserver::ShowBox(WidgetID box, bool16 selected) const
{
    // With notify off, the change is not announced to observers, so filling boxes during Refresh
    // does not come back through Update.
    SetTriStateControlData(
        this, box, selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
        /*invalidate=*/kTrue, /*notify=*/kFalse);
}

bool16 FrameDefPanelObserver::IsBoxSelected(WidgetID box) const
{
    // Any state other than kSelected reads as kFalse.
    return GetTriStateControlData(this, box) == ITriStateControlData::kSelected ? kTrue : kFalse;
}
