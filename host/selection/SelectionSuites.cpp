/*
 * Implements the layout, text, active spread and text edit suites of the abstract selection boss
 * on top of the document selection functions. Each call finds its document through the layout view
 * of the database it is given, or of the front document. Selection changes are written through
 * SetDocumentSelection, so they also move the active spread and request a delivery. A database
 * with no open document makes a call do nothing.
 */
#include "host/selection/ISelectionSuites.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"

#include <unordered_set>

namespace host {

// The document whose database `db` is, when it is open (it has a layout view then); null else.
static IDocument* OpenDocumentOf(const IDataBase* db)
{
    // An open document is one whose database has a layout view.
    ILayoutView* view = GetLayoutViewOf(db);
    return view ? view->GetDocument() : nullptr;
}

// The host's ILayoutSelectionSuite (kLayoutSelectionSuiteImpl on kAbstractSelectionBoss).
class LayoutSelectionSuite final : public CPMUnknown<ILayoutSelectionSuite> {
public:
    explicit LayoutSelectionSuite(IPMUnknown* boss) : CPMUnknown<ILayoutSelectionSuite>(boss) {}

    void SelectPageItems(const UIDList& items, Selection::Action action,
                         Selection::ScrollChoice scroll) override;
    void SelectPageItems(const UIDList& items, bool16 scrollIntoView,
                         Selection::Action action) override
    {
        // Only the scroll flag is translated; the action passes through unchanged.
        SelectPageItems(items, action,
                        scrollIntoView ? Selection::kScrollIntoView : Selection::kDontScroll);
    }
    void DeselectPageItems(const UIDList& items) override;
    void DeselectAllPageItems() override
    {
        if (ISelectionManager* manager = GetActiveSelectionManager()) {
            manager->DeselectAll();
        }
    }
    void SelectAllPageItems() override
    {
        ISession* session = GetExecutionContextSession();
        ISelectionManager* manager = GetActiveSelectionManager();
        if (session && manager) {
            // Locked layers stay out of a select-all made through this suite.
            manager->SelectAll(session->GetActiveContext(), kFalse);
        }
    }
};

void LayoutSelectionSuite::SelectPageItems(const UIDList& items, Selection::Action action,
                                           Selection::ScrollChoice scroll)
{
    IDataBase* db = items.GetDataBase();
    IDocument* document = OpenDocumentOf(db);
    if (!document) {
        return;
    }
    const SelectionState current = GetDocumentSelection(document);
    std::vector<UID> selected;
    // kReplace starts from nothing; any other action keeps the current layout selection and
    // appends to it, while a text selection is dropped rather than kept.
    if (action != Selection::kReplace && current.mKind == SelectionState::Kind::kLayout) {
        selected = current.mItems;
    }
    // The set answers whether an item is selected already in one lookup, so adding n items to
    // a selection of m costs n + m, not n times m.
    std::unordered_set<UID> listed(selected.begin(), selected.end());
    UID first;
    for (UID item : items.GetUIDs()) {
        // Objects that are not page items are skipped: they neither join the selection nor become
        // the scroll target.
        InterfacePtr<IPMUnknown> object(db, item, IID_IPMUNKNOWN);
        if (!IsPageItem(object)) {
            continue;
        }
        // The scroll target is the first page item listed, even when it was selected already.
        first = first.IsValid() ? first : item;
        // insert reports false for an item already selected or listed twice, so each item appears
        // once, in first-seen order.
        if (listed.insert(item).second) {
            selected.push_back(item);
        }
    }
    // Stored even when no page item was given: with kReplace, that clears the selection.
    SetDocumentSelection(document, SelectionState::Items(std::move(selected)));
    InterfacePtr<IHierarchy> shown(db, first, UseDefaultIID());
    // No scroll happens when no page item was listed, since shown is then null.
    if (scroll != Selection::kDontScroll && shown) {
        GetLayoutView(document)->ScrollTo(shown->GetSpreadUID());
    }
}

void LayoutSelectionSuite::DeselectPageItems(const UIDList& items)
{
    IDocument* document = OpenDocumentOf(items.GetDataBase());
    const SelectionState current = GetDocumentSelection(document);
    // Only a layout selection is changed; text and empty selections stay as they are.
    if (!document || current.mKind != SelectionState::Kind::kLayout) {
        return;
    }
    // Listed items that are not selected are ignored; removing every selected item leaves kind
    // nothing.
    const std::unordered_set<UID> going(items.GetUIDs().begin(), items.GetUIDs().end());
    std::vector<UID> selected;
    for (UID item : current.mItems) {
        if (going.count(item) == 0) {
            selected.push_back(item);
        }
    }
    SetDocumentSelection(document, SelectionState::Items(std::move(selected)));
}

// The host's ITextSelectionSuite (kTextSelectionSuiteImpl on kAbstractSelectionBoss).
class TextSelectionSuite final : public CPMUnknown<ITextSelectionSuite> {
public:
    explicit TextSelectionSuite(IPMUnknown* boss) : CPMUnknown<ITextSelectionSuite>(boss) {}

    bool16 SetTextSelection(const UIDRef& story, const RangeData& range,
                            Selection::Action /*action*/, const RangeData* /*primary*/) override
    {
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        IDocument* document = OpenDocumentOf(story.GetDataBase());
        // The range must lie inside the story, without its end-of-story character: for a total
        // length of 10, the end may be at most 9.
        const bool inside = model && range.Start() >= 0 && range.Start() <= range.End() &&
                            range.End() <= model->TotalLength() - 1;
        if (!document || !inside) {
            return kFalse;
        }
        return SetDocumentSelection(
                   document, SelectionState::Text(story.GetUID(), range.Start(), range.End()))
                   ? kTrue
                   : kFalse;
    }
};

// The host's IActiveSpreadSuite (kActiveSpreadSuiteImpl on kAbstractSelectionBoss).
class ActiveSpreadSuite final : public CPMUnknown<IActiveSpreadSuite> {
public:
    explicit ActiveSpreadSuite(IPMUnknown* boss) : CPMUnknown<IActiveSpreadSuite>(boss) {}

    void SetActiveSpread(IPMUnknown* spread, Selection::ScrollChoice scroll) override
    {
        InterfacePtr<ISpread> spreadData(spread, UseDefaultIID());
        // The view is found from the spread's own database, so the spread may belong to any open
        // document, not only the front one.
        ILayoutView* view = GetLayoutViewOf(::GetDataBase(spreadData.get()));
        if (!spreadData || !view) {
            return;
        }
        // Writes the view directly: the selection is untouched and no delivery is requested.
        view->SetActiveSpreadUID(::GetUID(spreadData.get()));
        if (scroll != Selection::kDontScroll) {
            view->ScrollTo(view->GetActiveSpreadUID());
        }
    }
    void ScrollToActiveSpread() override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        // Scrolls the front document's view to its active spread; nothing happens without a
        // manager or a view.
        ILayoutView* view = GetLayoutView(manager ? manager->GetSelectionDocument() : nullptr);
        if (view) {
            view->ScrollTo(view->GetActiveSpreadUID());
        }
    }
};

// The host's ITextEditSuite (kTextEditSuiteImpl on kAbstractSelectionBoss).
class TextEditSuite final : public CPMUnknown<ITextEditSuite> {
public:
    explicit TextEditSuite(IPMUnknown* boss) : CPMUnknown<ITextEditSuite>(boss) {}

    bool16 CanEditText() const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        // True whenever the front document has a layout view, whatever is selected.
        return GetLayoutView(manager ? manager->GetSelectionDocument() : nullptr) ? kTrue : kFalse;
    }
};

HOST_REGISTER_IMPLEMENTATION(LayoutSelectionSuite, kLayoutSelectionSuiteImpl);
HOST_REGISTER_IMPLEMENTATION(TextSelectionSuite, kTextSelectionSuiteImpl);
HOST_REGISTER_IMPLEMENTATION(ActiveSpreadSuite, kActiveSpreadSuiteImpl);
HOST_REGISTER_IMPLEMENTATION(TextEditSuite, kTextEditSuiteImpl);

}  // namespace host
