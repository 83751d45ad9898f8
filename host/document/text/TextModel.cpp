#include "host/document/text/ITextModel.h"

#include "host/core/database/UIDRef.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutStreams.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/IStoryEditHook.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/xml/IXMLReferenceData.h"

#include <algorithm>

namespace host {

// The host's ITextModel (kTextModelImpl). Persistent: the code points (each a uint32), the
// marker owner of each index, the thread's frames, and the attribute runs. A story always holds
// at least its end-of-story character.
class TextModel final : public CPMUnknown<ITextModel> {
public:
    explicit TextModel(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {}

    int32 TotalLength() const override { return static_cast<int32>(mText.size()); }
    UTF32TextChar GetChar(int32 index) const override
    {
        return Inside(index) ? mText[static_cast<std::size_t>(index)] : 0;
    }
    WideString GetText(int32 start, int32 length) const override
    {
        const int32 from = std::clamp(start, 0, TotalLength());
        const int32 to = std::clamp(start + std::max(length, 0), from, TotalLength());
        return WideString(
            mText.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    }
    UID GetMarkerElement(int32 index) const override
    {
        return IsMarker(index) ? mMarkers[static_cast<std::size_t>(index)] : kInvalidUID;
    }
    UID GetTableAt(int32 index) const override
    {
        return Inside(index) &&
                       ITableModel::IsTableCharacter(mText[static_cast<std::size_t>(index)])
                   ? mMarkers[static_cast<std::size_t>(index)]
                   : kInvalidUID;
    }
    int32 FindMarker(UID element, bool16 endMarker) const override
    {
        int32 seen = 0;
        for (int32 i = 0; element.IsValid() && i < TotalLength(); ++i) {
            if (IsMarker(i) && mMarkers[static_cast<std::size_t>(i)] == element &&
                seen++ == (endMarker ? 1 : 0)) {
                return i;
            }
        }
        return -1;
    }
    UID GetElementHoldingIndex(int32 index) const override
    {
        // The elements whose start marker lies before the index and whose end marker does not:
        // markers nest, so the last one opened is the deepest.
        std::vector<UID> open;
        for (int32 i = 0; i < std::min(index, TotalLength()); ++i) {
            const UID owner = GetMarkerElement(i);
            if (!owner.IsValid()) {
                continue;
            }
            if (!open.empty() && open.back() == owner) {
                open.pop_back();
            } else {
                open.push_back(owner);
            }
        }
        return index < 0 || open.empty() ? kInvalidUID : open.back();
    }

    std::vector<UID> GetFrames() const override { return mFrames; }
    const AttributeRuns& GetAttributeRuns() const override { return mRuns; }
    IPMUnknown* QueryStrand(ClassID strand, PMIID interfaceID) const override
    {
        return strand == kComposedLinesStrandBoss && interfaceID == IID_ICOMPOSEDLINESTRAND
                   ? QueryInterface(interfaceID)
                   : nullptr;
    }
    IPMUnknown* QueryStoryPart(int32 index) const override;

    void InsertRaw(int32 index, const std::u32string& text,
                   const std::vector<UID>& markers) override
    {
        PreDirty();
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, TotalLength()));
        mText.insert(at, text);
        std::vector<UID> owners = markers;
        owners.resize(text.size());
        mMarkers.insert(mMarkers.begin() + static_cast<std::ptrdiff_t>(at), owners.begin(),
                        owners.end());
        mRuns.Insert(static_cast<int32>(at), static_cast<int32>(text.size()));
        for (const InterfacePtr<IStoryEditHook>& hook :
             QueryServiceInterfaces<IStoryEditHook>(kStoryEditHookService)) {
            hook->DidInsertText(this, static_cast<int32>(at), static_cast<int32>(text.size()));
        }
    }
    void RemoveRaw(int32 start, int32 length) override
    {
        PreDirty();
        const int32 from = std::clamp(start, 0, TotalLength());
        const int32 to = std::clamp(start + std::max(length, 0), from, TotalLength());
        mText.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        mMarkers.erase(mMarkers.begin() + from, mMarkers.begin() + to);
        mRuns.Remove(from, to - from);
        for (const InterfacePtr<IStoryEditHook>& hook :
             QueryServiceInterfaces<IStoryEditHook>(kStoryEditHookService)) {
            hook->DidRemoveText(this, from, to - from);
        }
    }
    void SetMarkerElement(int32 index, UID element) override
    {
        if (Inside(index)) {
            PreDirty();
            mMarkers[static_cast<std::size_t>(index)] = element;
        }
    }
    void SetFrames(const std::vector<UID>& frames) override
    {
        PreDirty();
        mFrames = frames;
    }
    void ApplyAttributesRaw(int32 start, int32 length, const TextAttributes& attributes) override
    {
        PreDirty();
        mRuns.Apply(start, length, attributes);
    }
    void SetAttributesRaw(int32 start, int32 length, const TextAttributes& attributes) override
    {
        PreDirty();
        mRuns.Replace(start, length, attributes);
    }

    void ReadWrite(IPMStream& stream, ImplementationID);

private:
    bool Inside(int32 index) const { return index >= 0 && index < TotalLength(); }
    bool IsMarker(int32 index) const
    {
        return Inside(index) && mText[static_cast<std::size_t>(index)] == kTextMarker;
    }

    std::u32string mText{ITextModel::kEndOfStory};
    std::vector<UID> mMarkers{kInvalidUID};
    std::vector<UID> mFrames;
    AttributeRuns mRuns;
};

void TextModel::ReadWrite(IPMStream& stream, ImplementationID)
{
    int32 length = TotalLength();
    stream.XferInt32(length);
    if (stream.IsReading()) {
        // Each index takes a code point and a marker owner: 8 bytes.
        if (length < 1 || static_cast<std::size_t>(length) > stream.Available() / 8) {
            stream.SetBad();
            length = 1;
        }
        mText.assign(static_cast<std::size_t>(length), kEndOfStory);
        mMarkers.assign(static_cast<std::size_t>(length), kInvalidUID);
    }
    for (int32 i = 0; i < length; ++i) {
        uint32 code = mText[static_cast<std::size_t>(i)];
        stream.XferInt32(code);
        stream.XferID(mMarkers[static_cast<std::size_t>(i)]);
        mText[static_cast<std::size_t>(i)] = static_cast<UTF32TextChar>(code);
    }
    XferUIDs(stream, mFrames);
    mRuns.ReadWrite(stream, TotalLength());
    if (stream.IsReading() && mText.back() != kEndOfStory) {
        stream.SetBad();
    }
}

// The XML reference data of a story part (kStoryPartReferenceImpl, not persistent).
class StoryPartReference final : public CPMUnknown<IXMLReferenceData> {
public:
    explicit StoryPartReference(IPMUnknown* boss) : CPMUnknown<IXMLReferenceData>(boss) {}

    XMLReference GetReference() const override { return mReference; }
    void SetReference(const XMLReference& reference) override { mReference = reference; }

private:
    XMLReference mReference;
};

IPMUnknown* TextModel::QueryStoryPart(int32 index) const
{
    if (!Inside(index)) {
        return nullptr;
    }
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IXMLReferenceData> part(
        CreateObject2<IXMLReferenceData>(GetObjectModelInstance(), kStoryPartBoss));
    if (!part || !db) {
        return nullptr;
    }
    const UID holder = GetElementHoldingIndex(index);
    InterfacePtr<IXMLReferenceData> storyData(this, UseDefaultIID());
    part->SetReference(holder.IsValid() ? XMLReference(db, holder)
                                        : (storyData ? storyData->GetReference() : XMLReference()));
    return part.forget();
}

// ITextFrameStory (kTextFrameStoryImpl) on text frames.
class TextFrameStory final : public CPMUnknown<ITextFrameStory> {
public:
    explicit TextFrameStory(IPMUnknown* boss) : CPMUnknown<ITextFrameStory>(boss) {}

    UID GetTextContentUID() const override { return mStory; }
    void SetTextContentUID(UID story) override
    {
        PreDirty();
        mStory = story;
    }
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferID(mStory); }

private:
    UID mStory;
};

// IFrameTextModel (kFrameTextModelImpl) on multi-column items: through the parent frame.
class FrameTextModel final : public CPMUnknown<IFrameTextModel> {
public:
    explicit FrameTextModel(IPMUnknown* boss) : CPMUnknown<IFrameTextModel>(boss) {}

    ITextModel* QueryTextModel() const override;
};

ITextModel* FrameTextModel::QueryTextModel() const
{
    InterfacePtr<IHierarchy> item(this, UseDefaultIID());
    InterfacePtr<IHierarchy> parent(item ? item->QueryParent() : nullptr);
    InterfacePtr<ITextFrameStory> frame(parent, UseDefaultIID());
    if (!frame) {
        return nullptr;
    }
    return InterfacePtr<ITextModel>(::GetDataBase(this), frame->GetTextContentUID(),
                                    UseDefaultIID())
        .forget();
}

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(TextModel, kTextModelImpl);
HOST_REGISTER_IMPLEMENTATION(StoryPartReference, kStoryPartReferenceImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(TextFrameStory, kTextFrameStoryImpl);
HOST_REGISTER_IMPLEMENTATION(FrameTextModel, kFrameTextModelImpl);

}  // namespace host
