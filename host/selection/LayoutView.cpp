#include "host/selection/ILayoutView.h"

#include "host/core/database/IDataBase.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/notification/CObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/layout/ISpreadList.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"

#include <algorithm>
#include <vector>

namespace host {

// The host's ILayoutView (kLayoutViewImpl on kLayoutViewBoss). It names its document by the
// database's checked handle, so it never keeps a closed document alive or dangling.
class LayoutView final : public CPMUnknown<ILayoutView> {
public:
    explicit LayoutView(IPMUnknown* boss) : CPMUnknown<ILayoutView>(boss) {}

    IDocument* GetDocument() const override
    {
        IDataBase* db = mDataBase ? mDataBase->Get() : nullptr;
        // The document list holds the document; the pointer stays valid while it is open.
        InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
        return document.get();
    }

    UID GetActiveSpreadUID() const override
    {
        InterfacePtr<ISpreadList> spreads(GetDocument(), UseDefaultIID());
        if (!spreads || spreads->GetSpreadCount() == 0) {
            return kInvalidUID;
        }
        return spreads->GetSpreadIndex(mActiveSpread) >= 0 ? mActiveSpread
                                                           : spreads->GetNthSpreadUID(0);
    }
    void SetActiveSpreadUID(UID spread) override
    {
        InterfacePtr<ISpreadList> spreads(GetDocument(), UseDefaultIID());
        if (spreads && spreads->GetSpreadIndex(spread) >= 0) {
            mActiveSpread = spread;
        }
    }

    void ScrollTo(UID spread) override
    {
        ++mScrollCount;
        mScrolledSpread = spread;
    }
    int32 GetScrollCount() const override { return mScrollCount; }
    UID GetScrolledSpreadUID() const override { return mScrolledSpread; }

    const SelectionState& GetSelection() const override { return mSelection; }
    void SetSelection(const SelectionState& selection) override { mSelection = selection; }

    void Init(IDocument* document) override
    {
        IDataBase* db = ::GetDataBase(document);
        mDataBase = db ? db->GetHandle() : DataBaseHandlePtr();
        // Undo and redo can take selected items away (or bring back items the selection no
        // longer names): the view's observer hears of them (attachments are weak, so the view
        // may go first).
        InterfacePtr<ISubject> subject(document, UseDefaultIID());
        InterfacePtr<IObserver> observer(this, UseDefaultIID());
        if (subject && observer) {
            subject->AttachObserver(observer, IID_IDOCUMENT);
        }
    }

private:
    DataBaseHandlePtr mDataBase;
    UID mActiveSpread;
    int32 mScrollCount = 0;
    UID mScrolledSpread;
    SelectionState mSelection;
};

// The layout view's observer (kLayoutViewObserverImpl on kLayoutViewBoss): after an undo or a
// redo in its document, the stored selection drops what no longer exists and the selection
// manager is asked for a delivery.
class LayoutViewObserver final : public CObserver {
public:
    explicit LayoutViewObserver(IPMUnknown* boss) : CObserver(boss) {}

    void Update(ClassID message, ISubject* /*subject*/, PMIID /*protocol*/,
                ChangedBy /*changedBy*/) override
    {
        InterfacePtr<ILayoutView> view(this, UseDefaultIID());
        if (!view || (message != kUndoneMessage && message != kRedoneMessage)) {
            return;
        }
        view->SetSelection(Validated(view->GetSelection(), ::GetDataBase(view->GetDocument())));
        if (ISelectionManager* manager = GetActiveSelectionManager()) {
            manager->SelectionMayHaveChanged();
        }
    }
};

// The host's ILayoutViewList (kLayoutViewListImpl on kApplicationBoss).
class LayoutViewList final : public CPMUnknown<ILayoutViewList> {
public:
    explicit LayoutViewList(IPMUnknown* boss) : CPMUnknown<ILayoutViewList>(boss) {}

    ILayoutView* GetView(const IDocument* document) override;

private:
    bool IsOpen(const IDocument* document) const;

    std::vector<InterfacePtr<ILayoutView>> mViews;
};

bool LayoutViewList::IsOpen(const IDocument* document) const
{
    InterfacePtr<IDocumentList> documents(this, UseDefaultIID());
    for (int32 i = 0; documents && i < documents->GetDocCount(); ++i) {
        if (documents->GetNthDoc(i) == document) {
            return true;
        }
    }
    return false;
}

ILayoutView* LayoutViewList::GetView(const IDocument* document)
{
    // Views of closed documents go first.
    mViews.erase(std::remove_if(mViews.begin(), mViews.end(),
                                [](const InterfacePtr<ILayoutView>& view) {
                                    return view->GetDocument() == nullptr;
                                }),
                 mViews.end());
    if (!document) {
        return nullptr;
    }
    for (const InterfacePtr<ILayoutView>& view : mViews) {
        if (view->GetDocument() == document) {
            return view.get();
        }
    }
    if (!IsOpen(document)) {
        return nullptr;
    }
    InterfacePtr<ILayoutView> view(
        CreateObject2<ILayoutView>(GetObjectModelInstance(), kLayoutViewBoss));
    if (!view) {
        return nullptr;
    }
    view->Init(const_cast<IDocument*>(document));
    mViews.push_back(view);
    return view.get();
}

ILayoutView* GetLayoutView(const IDocument* document)
{
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<ILayoutViewList> views(application, UseDefaultIID());
    return views ? views->GetView(document) : nullptr;
}

ILayoutView* GetLayoutViewOf(const IDataBase* db)
{
    InterfacePtr<IDocument> document(const_cast<IDataBase*>(db),
                                     db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
    return document ? GetLayoutView(document.get()) : nullptr;
}

HOST_REGISTER_IMPLEMENTATION(LayoutView, kLayoutViewImpl);
HOST_REGISTER_IMPLEMENTATION(LayoutViewList, kLayoutViewListImpl);
HOST_REGISTER_IMPLEMENTATION(LayoutViewObserver, kLayoutViewObserverImpl);

}  // namespace host
