/*
 * Keeps the layout frames of one document layer. LoadLayoutFrames clears the list, then walks that
 * layer's part of each spread and takes every non-group item that has frame data and a non-empty
 * number. ReloadLayoutFrames does the same for the active document's layout-frame layer. The list
 * owns its frames, so pointers from GetSortedLayoutFrames and FindLayoutFrame stay valid only
 * until the next load. A new number is the largest number read in the list plus one.
 */
#include "binding/document/LayerAndSwatchHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/frames/ILayoutFrameData.h"
#include "layouttools/frames/LayoutFrameImpl.h"
#include "layouttools/frames/LayoutFrameNumbers.h"
#include "panels/layout/ILayoutFrameManager.h"
#include "panels/layout/LayoutFrameLayer.h"

#include <algorithm>
#include <memory>

// ILayoutFrameManager on the utils boss. It owns the frames of its list; a load replaces them.
class LayoutFrameManager : public CPMUnknown<ILayoutFrameManager> {
public:
    explicit LayoutFrameManager(IPMUnknown* boss) : CPMUnknown<ILayoutFrameManager>(boss) {}

    int32 NextLayoutFrameNumber() override
    {
        // An empty list starts numbering at 1.
        if (mFrames.empty()) {
            return 1;
        }
        // Starts from the first frame's number, not 0: "3", "12ab" and "x" read as 3, 12 and 0,
        // giving 13, and a lone "-5" gives -4.
        long largest = ReadLayoutFrameNumber(mFrames.front()->GetNumberText());
        for (const auto& frame : mFrames) {
            largest = std::max(largest, ReadLayoutFrameNumber(frame->GetNumberText()));
        }
        return static_cast<int32>(largest + 1);
    }

    void SetLayoutFrameNumber(const UIDRef& group, const std::string& number) override
    {
        // The frame is made for the group; its SetNumber writes the number into the group's
        // text-frame labels.
        auto frame = std::make_unique<LayoutFrameImpl>(group);
        PMString text(number);
        text.SetTranslatable(false);
        frame->SetNumber(text);
        // Ownership passes to AddLayoutFrame.
        AddLayoutFrame(frame.release());
    }

    void AddLayoutFrame(ILayoutFrame* frame) override
    {
        // Owns the frame from here on, so a frame of any other type is deleted on return instead
        // of kept.
        std::unique_ptr<ILayoutFrame> owned(frame);
        if (dynamic_cast<LayoutFrameImpl*>(owned.get()) == nullptr) {
            return;
        }
        mFrames.push_back(std::move(owned));
    }

    void LoadLayoutFrames(IPMUnknown* layoutView, IPMUnknown* documentLayer) override
    {
        // Cleared first, so any early return leaves an empty list and a null layer.
        mFrames.clear();
        mLayer = UIDRef::gNull;
        InterfacePtr<ILayoutControlData> layoutData(layoutView, UseDefaultIID());
        if (!layoutData) {
            return;
        }
        InterfacePtr<IDocumentLayer> layer(documentLayer, UseDefaultIID());
        if (!layer) {
            return;
        }
        mLayer = ::GetUIDRef(layer);
        InterfacePtr<ISpreadList> spreads(layoutData->GetDocument(), UseDefaultIID());
        // Spreads that have no part of this layer are skipped.
        for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
            InterfacePtr<ISpread> spread(spreads->QueryNthSpread(s));
            InterfacePtr<IHierarchy> spreadLayer(spread ? spread->QueryLayer(layer, 0, kFalse)
                                                        : nullptr);
            if (spreadLayer) {
                Collect(spreadLayer);
            }
        }
    }

    std::vector<ILayoutFrame*> GetSortedLayoutFrames() override
    {
        std::vector<ILayoutFrame*> sorted;
        sorted.reserve(mFrames.size());
        for (const auto& frame : mFrames) {
            sorted.push_back(frame.get());
        }
        // Frames of equal numbers keep the order they were found in.
        SortLayoutFramesByNumber(sorted);
        return sorted;
    }

    UIDRef GetLayerRef() override { return mLayer; }

    ILayoutFrame* FindLayoutFrame(const PMString& number) override
    {
        // Searches from the end, so among frames with the same number the one added last is found.
        // Numbers match only as exact UTF-8 text, so "7" does not find "007".
        for (auto frame = mFrames.rbegin(); frame != mFrames.rend(); ++frame) {
            if ((*frame)->GetNumber().GetUTF8String() == number.GetUTF8String()) {
                return frame->get();
            }
        }
        return nullptr;
    }

    void ReloadLayoutFrames() override
    {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        IControlView* view = context ? context->GetContextView() : nullptr;
        IDocument* document = context ? context->GetContextDocument() : nullptr;
        PMString name(kLayoutFrameLayerName);
        name.SetTranslatable(false);
        // A missing view or layer leaves the list empty in LoadLayoutFrames.
        InterfacePtr<IDocumentLayer> layer(FindLayerByName(document, name), UseDefaultIID());
        LoadLayoutFrames(view, layer);
    }

private:
    // The items below `parent` that carry frame data: groups are walked into, not taken;
    // any other item with a non-empty number is a frame.
    void Collect(IHierarchy* parent)
    {
        InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
        for (int32 i = 0; i < parent->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> child(parent->QueryChild(i));
            if (!child) {
                continue;
            }
            const UIDRef item = ::GetUIDRef(child);
            // Groups are searched recursively, so labels nested in groups are found. Without the
            // type utilities, no item counts as a group.
            if (types && types->IsGroup(item)) {
                Collect(child);
                continue;
            }
            InterfacePtr<ILayoutFrameData> data(item, UseDefaultIID());
            // Only items that also have frame data qualify; an empty number means the item is no
            // layout frame.
            if (InterfacePtr<IPMUnknown>(item, IID_IFRAMEDATA) && data &&
                data->GetNumber().Length() > 0) {
                mFrames.push_back(std::make_unique<LayoutFrameImpl>(item));
            }
        }
    }

    std::vector<std::unique_ptr<ILayoutFrame>> mFrames;
    UIDRef mLayer = UIDRef::gNull;
};

CREATE_PMINTERFACE(LayoutFrameManager, kLayoutFrameManagerImpl);
