/*
 * Tracks the front document's selection and tells observers when it changes. Reads and writes go
 * through the document's layout view, which stores the selection. Every write, here or from the
 * page-item and story-edit hooks, ends in SelectionMayHaveChanged, which posts a deferred task.
 * DeliverSelectionChange, run by that task, compares the validated selection and document with
 * what it last delivered and sends kSelectionChangedMessage through the boss's ISubject only on a
 * difference. A run of writes whose tasks all run afterwards therefore yields one message for the
 * net change.
 */
#include "host/selection/ISelectionManager.h"

#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"

namespace host {

// The host's ISelectionManager (kSelectionManagerImpl on kAbstractSelectionBoss). The
// selections themselves live in the documents' layout views; the manager remembers what its
// last delivery saw, to deliver only net changes.
class SelectionManager final : public CPMUnknown<ISelectionManager> {
public:
    // mSerial tags the deferred tasks this manager posts; it is 0 when no object model exists yet.
    explicit SelectionManager(IPMUnknown* boss)
        : CPMUnknown<ISelectionManager>(boss),
          mSerial(GetObjectModelInstance() ? GetObjectModelInstance()->NextSerial() : 0)
    {}

    SelectionState GetSelection() const override
    {
        // Validated, so items deleted since they were selected are left out.
        return GetDocumentSelection(GetSelectionDocument());
    }
    IDocument* GetSelectionDocument() const override
    {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        return context ? context->GetContextDocument() : nullptr;
    }

    void DeselectAll() override { SetDocumentSelection(GetSelectionDocument(), SelectionState()); }
    void SelectAll(IActiveContext* context, bool16 includeLocked) override;

    bool SetDocumentSelection(const IDocument* document, const SelectionState& selection) override
    {
        // Returns false, storing nothing and posting no delivery, when the document has no layout
        // view.
        ILayoutView* view = GetLayoutView(document);
        if (!view) {
            return false;
        }
        view->SetSelection(selection);
        // Called after storing, so the active spread follows the new selection; a text or empty
        // selection leaves the active spread as it was.
        FollowWithActiveSpread(*view, selection);
        SelectionMayHaveChanged();
        return true;
    }
    void SelectionMayHaveChanged() override;
    void DeliverSelectionChange() override;

private:
    // Selecting page items makes the spread of the first of them the view's active spread, as
    // a click on an item does: what is pasted next (a grid of placed records among it) lands
    // on the spread the user works on, not on one the view showed before.
    static void FollowWithActiveSpread(ILayoutView& view, const SelectionState& selection)
    {
        if (selection.mKind != SelectionState::Kind::kLayout || selection.mItems.empty()) {
            return;
        }
        // Only the first item decides; an item with no IHierarchy in the document's database
        // leaves the active spread alone.
        InterfacePtr<IHierarchy> first(::GetDataBase(view.GetDocument()), selection.mItems.front(),
                                       UseDefaultIID());
        if (first) {
            view.SetActiveSpreadUID(first->GetSpreadUID());
        }
    }

    // What a delivery saw: the front document (by its database's handle) and its selection.
    struct Seen {
        DataBaseHandlePtr mDocument;
        SelectionState mSelection;

        bool operator==(const Seen& other) const
        {
            return mDocument == other.mDocument && mSelection == other.mSelection;
        }
    };

    uint64 mSerial;
    Seen mDelivered;
};

void SelectionManager::SelectAll(IActiveContext* context, bool16 includeLocked)
{
    ISession* session = GetExecutionContextSession();
    IDocument* document = GetSelectionDocument();
    // Acts only for the session's active context and only when there is a front document; any
    // other context is ignored.
    if (!session || context != session->GetActiveContext() || !document) {
        return;
    }
    std::vector<UID> items;
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    IDataBase* db = ::GetDataBase(document);
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<IHierarchy> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID());
        // A spread's children are taken as its layers. A child without ISpreadLayer is skipped,
        // and a locked layer is skipped only when includeLocked is false.
        for (int32 l = 0; spread && l < spread->GetChildCount(); ++l) {
            InterfacePtr<IHierarchy> layer(spread->QueryChild(l));
            InterfacePtr<ISpreadLayer> layerData(layer, UseDefaultIID());
            if (!layer || !layerData || (layerData->IsLocked() && !includeLocked)) {
                continue;
            }
            for (int32 i = 0; i < layer->GetChildCount(); ++i) {
                InterfacePtr<IHierarchy> item(layer->QueryChild(i));
                if (IsPageItem(item)) {
                    // Items come out in spread order, then layer order, then each layer's child
                    // order; only direct children of a layer are collected.
                    items.push_back(layer->GetChildUID(i));
                }
            }
        }
    }
    // A document with no selectable item ends with an empty selection of kind nothing.
    SetDocumentSelection(document, SelectionState::Items(std::move(items)));
}

void SelectionManager::SelectionMayHaveChanged()
{
    ObjectModel* model = GetObjectModelInstance();
    if (!model) {
        return;
    }
    // The task finds the manager again when it runs: the session may have gone meanwhile.
    model->GetDeferredQueue().Post({mSerial, 0}, [] {
        if (ISelectionManager* manager = GetActiveSelectionManager()) {
            manager->DeliverSelectionChange();
        }
    });
}

void SelectionManager::DeliverSelectionChange()
{
    IDocument* document = GetSelectionDocument();
    IDataBase* db = ::GetDataBase(document);
    // A document without a database is recorded with an empty handle, so closing the front
    // document counts as a change.
    const Seen now{db ? db->GetHandle() : DataBaseHandlePtr(), GetSelection()};
    if (now == mDelivered) {
        return;
    }
    // Stored before notifying, so an observer that runs another delivery while handling the
    // message finds nothing new and no second message is sent.
    mDelivered = now;
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject) {
        subject->Change(kSelectionChangedMessage, IID_ISELECTIONMANAGER, IID_ISELECTIONMANAGER);
    }
}

ISelectionManager* GetActiveSelectionManager()
{
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    // Null without a session or an active context; callers then skip the write or the delivery.
    return context ? context->GetContextSelection() : nullptr;
}

SelectionState GetDocumentSelection(const IDocument* document)
{
    const ILayoutView* view = GetLayoutView(document);
    // A document without a layout view reads as nothing selected.
    return view ? Validated(view->GetSelection(), ::GetDataBase(document)) : SelectionState();
}

bool SetDocumentSelection(const IDocument* document, const SelectionState& selection)
{
    // Goes through the active manager, so the write also moves the active spread and requests a
    // delivery; false when there is no manager or the document has no view.
    ISelectionManager* manager = GetActiveSelectionManager();
    return manager && manager->SetDocumentSelection(document, selection);
}

HOST_REGISTER_IMPLEMENTATION(SelectionManager, kSelectionManagerImpl);

}  // namespace host
