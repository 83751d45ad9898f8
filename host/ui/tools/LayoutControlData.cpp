/*
 * Two layout control data implementations share this file. LayoutControlData, on the layout view,
 * reads the document and the current spread from the view's ILayoutView, and keeps the active
 * layer and the noted layers itself. TrackerLayoutControlData, on a tracker, keeps nothing: each
 * call finds the tracked view through the tracker's ITracker and forwards to that view's layout
 * control data. Until SetUp has given the tracker a view, it answers null, gNull, kInvalidUID or
 * an empty list. The active layer UID is checked against the document's layer list on every read,
 * so a kept UID can go stale without being cleared.
 */
#include "host/ui/tools/ILayoutControlData.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/ISpread.h"
#include "host/selection/ILayoutView.h"
#include "host/ui/tools/ITracker.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

// The layout view's ILayoutControlData (kLayoutControlDataImpl on kLayoutViewBoss): the
// document and the current spread are the view's (ILayoutView); the active layer is kept here,
// by UID, and checked against the document's layer list when asked.
class LayoutControlData final : public CPMUnknown<ILayoutControlData> {
public:
    explicit LayoutControlData(IPMUnknown* boss) : CPMUnknown<ILayoutControlData>(boss) {}

    IDocument* GetDocument() const override
    {
        InterfacePtr<ILayoutView> view(this, UseDefaultIID());
        return view ? view->GetDocument() : nullptr;
    }

    UIDRef GetDocumentRef() const override { return ::GetUIDRef(GetDocument()); }

    UIDRef GetSpreadRef() const override
    {
        InterfacePtr<ILayoutView> view(this, UseDefaultIID());
        IDataBase* db = ::GetDataBase(GetDocument());
        // The spread needs both the view and the document's database; a view with no document
        // answers gNull even if it still names an active spread.
        const UID spread = view && db ? view->GetActiveSpreadUID() : kInvalidUID;
        return spread.IsValid() ? UIDRef(db, spread) : UIDRef::gNull;
    }

    IHierarchy* QueryActiveLayer(int32 position, bool16 wantGuideLayer) const override
    {
        InterfacePtr<ISpread> spread(GetSpreadRef(), UseDefaultIID());
        // The document layer is looked up in the document's database by the active layer UID; if
        // it or the spread is missing the answer is null, else ISpread::QueryLayer supplies the
        // caller's reference.
        InterfacePtr<IDocumentLayer> layer(::GetDataBase(GetDocument()),
                                           GetActiveDocumentLayerUID(), UseDefaultIID());
        return spread && layer ? spread->QueryLayer(layer, position, wantGuideLayer) : nullptr;
    }

    UID GetActiveDocumentLayerUID() const override
    {
        InterfacePtr<ILayerList> layers(GetDocument(), UseDefaultIID());
        if (!layers) {
            return kInvalidUID;
        }
        // A kept UID counts only while the layer list places it above index 0, so index 0 is never
        // the active layer; otherwise the answer falls back to index 1 (with three layers and the
        // kept one deleted, the UID at index 1).
        if (mActiveLayer.IsValid() && layers->GetLayerIndex(mActiveLayer) > 0) {
            return mActiveLayer;
        }
        // A list of a single layer has no index 1, so the answer is kInvalidUID.
        return layers->GetCount() > 1 ? layers->GetLayerRef(1).GetUID() : kInvalidUID;
    }

    void SetActiveLayer(UID documentLayer) override
    {
        InterfacePtr<ILayerList> layers(GetDocument(), UseDefaultIID());
        // The same index test as the read: a UID whose index is not above 0 leaves the kept layer
        // unchanged, as does a view without a document.
        if (layers && layers->GetLayerIndex(documentLayer) > 0) {
            mActiveLayer = documentLayer;
        }
    }

    PMPoint GetPasteboardOrigin() const override
    {
        // A constant, the same for every view, not a per-view scroll position.
        return PMPoint(kPasteboardOriginX, kPasteboardOriginY);
    }

    // Duplicates are kept in call order; GetNotedLayers returns a copy of the list by value.
    void NoteLayer(UID documentLayer) override { mNotedLayers.push_back(documentLayer); }
    std::vector<UID> GetNotedLayers() const override { return mNotedLayers; }

private:
    // kInvalidUID until SetActiveLayer accepts a layer.
    UID mActiveLayer;
    std::vector<UID> mNotedLayers;
};

// A tracker's ILayoutControlData (kTrackerLayoutControlDataImpl on kLayoutTrackerBoss): the
// layout control data of the view the tracker tracks; harmless answers before it tracks one.
class TrackerLayoutControlData final : public CPMUnknown<ILayoutControlData> {
public:
    explicit TrackerLayoutControlData(IPMUnknown* boss) : CPMUnknown<ILayoutControlData>(boss) {}

    IDocument* GetDocument() const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->GetDocument() : nullptr;
    }
    UIDRef GetDocumentRef() const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->GetDocumentRef() : UIDRef::gNull;
    }
    UIDRef GetSpreadRef() const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->GetSpreadRef() : UIDRef::gNull;
    }
    IHierarchy* QueryActiveLayer(int32 position, bool16 wantGuideLayer) const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->QueryActiveLayer(position, wantGuideLayer) : nullptr;
    }
    UID GetActiveDocumentLayerUID() const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->GetActiveDocumentLayerUID() : kInvalidUID;
    }
    void SetActiveLayer(UID documentLayer) override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        if (view) {
            view->SetActiveLayer(documentLayer);
        }
    }
    PMPoint GetPasteboardOrigin() const override
    {
        // Answered without the view, so it holds before tracking starts as well.
        return PMPoint(kPasteboardOriginX, kPasteboardOriginY);
    }
    void NoteLayer(UID documentLayer) override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        if (view) {
            view->NoteLayer(documentLayer);
        }
    }
    std::vector<UID> GetNotedLayers() const override
    {
        InterfacePtr<ILayoutControlData> view(QueryViewData());
        return view ? view->GetNotedLayers() : std::vector<UID>();
    }

private:
    // The view is found again on each call: the ITracker on this boss gives the view SetUp stored,
    // and that view's ILayoutControlData comes back with a reference the caller's InterfacePtr
    // takes over; null before SetUp or when the view has no layout control data.
    ILayoutControlData* QueryViewData() const
    {
        InterfacePtr<ITracker> tracker(this, UseDefaultIID());
        IControlView* view = tracker ? tracker->GetControlView() : nullptr;
        return view ? InterfacePtr<ILayoutControlData>(view, UseDefaultIID()).forget() : nullptr;
    }
};

HOST_REGISTER_IMPLEMENTATION(LayoutControlData, kLayoutControlDataImpl);
HOST_REGISTER_IMPLEMENTATION(TrackerLayoutControlData, kTrackerLayoutControlDataImpl);

}  // namespace host
