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
#include "host/document/text/MarkerPlaces.h"
#include "host/document/text/StoryContent.h"
#include "host/document/xml/IXMLReferenceData.h"

#include <algorithm>
#include <optional>

namespace host {

// The host's ITextModel (kTextModelImpl). Persistent: the code points (each a uint32), the
// marker owner of each index, the thread's frames, and the attribute runs. A story always holds
// at least its end-of-story character. Each change records for undo the edit that reverts it
// (StoryContent.h), so that an undo step holds what its changes touched, not the story.
class TextModel final : public CPMUnknown<ITextModel>, public StoryContentHolder {
public:
    explicit TextModel(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {}

    int32 TotalLength() const override { return mContent.mText.Size(); }
    UTF32TextChar GetChar(int32 index) const override { return mContent.mText.CharAt(index); }
    WideString GetText(int32 start, int32 length) const override
    {
        const int32 from = std::clamp(start, 0, TotalLength());
        const int32 to = std::clamp(start + std::max(length, 0), from, TotalLength());
        return WideString(mContent.mText.Text(from, to - from));
    }
    UID GetMarkerElement(int32 index) const override
    {
        return IsMarker(index) ? mContent.mText.OwnerAt(index) : kInvalidUID;
    }
    UID GetTableAt(int32 index) const override
    {
        return Inside(index) && ITableModel::IsTableCharacter(mContent.mText.CharAt(index))
                   ? mContent.mText.OwnerAt(index)
                   : kInvalidUID;
    }
    int32 FindMarker(UID element, bool16 endMarker) const override
    {
        return mPlaces.Find(mContent, element, endMarker != kFalse);
    }
    UID GetElementHoldingIndex(int32 index) const override
    {
        // Back from the index to the nearest marker: an element's start marker opens the
        // deepest element holding the index; an end marker closes an element that does not hold
        // it, whose content is passed over to its start marker.
        for (int32 i = std::min(index, TotalLength()) - 1; i >= 0; --i) {
            const UID owner = GetMarkerElement(i);
            if (!owner.IsValid()) {
                continue;
            }
            const int32 start = FindMarker(owner, kFalse);
            const int32 end = FindMarker(owner, kTrue);
            if (i == start) {
                return owner;
            }
            if (i != end || start < 0) {
                return ScanForElementHoldingIndex(index);  // markers that do not pair up
            }
            i = start;
        }
        return kInvalidUID;
    }

    std::vector<UID> GetFrames() const override { return mContent.mFrames; }
    const AttributeRuns& GetAttributeRuns() const override { return mContent.mRuns; }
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
        const int32 at = std::clamp(index, 0, TotalLength());
        Record(StoryEdit::ToRestoreRange(mContent, at, 0, static_cast<int32>(text.size())));
        Insert(at, text, markers);
    }
    void RemoveRaw(int32 start, int32 length) override
    {
        const int32 from = std::clamp(start, 0, TotalLength());
        const int32 to = std::clamp(start + std::max(length, 0), from, TotalLength());
        Record(StoryEdit::ToRestoreRange(mContent, from, to - from, 0));
        Remove(from, to - from);
    }
    void ReplaceTextRaw(int32 start, int32 length, const std::u32string& text,
                        const TextAttributes* attributes) override
    {
        const int32 from = std::clamp(start, 0, TotalLength());
        const int32 to = std::clamp(start + std::max(length, 0), from, TotalLength());
        int32 kept = 0;
        for (int32 i = from; i < to; ++i) {
            kept += IsKept(i) ? 1 : 0;
        }
        if (kept == to - from && text.empty()) {
            return;
        }
        // Copied before the removals, which may move the runs `attributes` lies in.
        const std::optional<TextAttributes> given =
            attributes && !text.empty() ? std::optional<TextAttributes>(*attributes) : std::nullopt;
        // One edit puts back the whole range: the kept characters with the text around them.
        Record(StoryEdit::ToRestoreRange(mContent, from, to - from,
                                         kept + static_cast<int32>(text.size())));
        for (int32 end = to; end > from;) {
            if (IsKept(end - 1)) {
                --end;
                continue;
            }
            int32 stretch = end - 1;
            while (stretch > from && !IsKept(stretch - 1)) {
                --stretch;
            }
            Remove(stretch, end - stretch);
            end = stretch;
        }
        if (!text.empty()) {
            Insert(from, text, {});
            if (given) {
                mContent.mRuns.Replace(from, static_cast<int32>(text.size()), *given);
            }
        }
    }
    void SetMarkerElement(int32 index, UID element) override
    {
        if (Inside(index)) {
            Record(StoryEdit::ToRestoreOwner(mContent, index));
            mContent.mText.SetOwner(index, element);
            LearnMarkers(index, 1, 1);
        }
    }
    void SetFrames(const std::vector<UID>& frames) override
    {
        Record(StoryEdit::ToRestoreFrames(mContent));
        mContent.mFrames = frames;
    }
    void ApplyAttributesRaw(int32 start, int32 length, const TextAttributes& attributes) override
    {
        Record(StoryEdit::ToRestoreAttributes(mContent, start, length));
        mContent.mRuns.Apply(start, length, attributes);
    }
    void SetAttributesRaw(int32 start, int32 length, const TextAttributes& attributes) override
    {
        Record(StoryEdit::ToRestoreAttributes(mContent, start, length));
        mContent.mRuns.Replace(start, length, attributes);
    }

    StoryContent& GetUndoableContent() override { return mContent; }
    void DidRestoreContent(int32 start, int32 removed, int32 inserted) override
    {
        LearnMarkers(start, removed, inserted);
    }

    void ReadWrite(IPMStream& stream, ImplementationID);

private:
    // Records the edit that reverts the change about to be made (the text model's PreDirty).
    void Record(std::unique_ptr<const StoryEdit> revert)
    {
        PreDirtyPartEdit(GetBoss(), this, std::move(revert));
    }
    bool Inside(int32 index) const { return index >= 0 && index < TotalLength(); }
    // Whether a replacement of text keeps the character at an index: a marker or a table
    // character.
    bool IsKept(int32 index) const
    {
        return GetMarkerElement(index).IsValid() || GetTableAt(index).IsValid();
    }
    // Inserts `text` (owned by `markers`) at `at`, then tells the hooks; recorded by the caller.
    void Insert(int32 at, const std::u32string& text, const std::vector<UID>& markers)
    {
        const auto count = static_cast<int32>(text.size());
        mContent.mText.Replace(at, 0, text, markers);
        mContent.mRuns.Insert(at, count);
        LearnMarkers(at, 0, count);
        for (const InterfacePtr<IStoryEditHook>& hook :
             QueryServiceInterfaces<IStoryEditHook>(kStoryEditHookService)) {
            hook->DidInsertText(this, at, count);
        }
    }
    // Removes [from, from + count) (within the story), then tells the hooks; recorded by the
    // caller.
    void Remove(int32 from, int32 count)
    {
        mContent.mText.Replace(from, count, std::u32string_view(), nullptr, 0);
        mContent.mRuns.Remove(from, count);
        mPlaces.Replaced(from, count, 0);
        for (const InterfacePtr<IStoryEditHook>& hook :
             QueryServiceInterfaces<IStoryEditHook>(kStoryEditHookService)) {
            hook->DidRemoveText(this, from, count);
        }
    }
    // Tells the marker places that `removed` indices from `start` became `inserted` new ones.
    void LearnMarkers(int32 start, int32 removed, int32 inserted)
    {
        mPlaces.Replaced(start, removed, inserted);
        for (int32 i = start; i < start + inserted; ++i) {
            if (IsMarker(i)) {
                mPlaces.Added(mContent.mText.OwnerAt(i), i);
            }
        }
    }
    // GetElementHoldingIndex by a scan from the story's start, for markers that do not nest.
    UID ScanForElementHoldingIndex(int32 index) const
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
    bool IsMarker(int32 index) const { return mContent.mText.CharAt(index) == kTextMarker; }

    StoryContent mContent{StoryText(1, ITextModel::kEndOfStory, kInvalidUID), {}, AttributeRuns()};
    MarkerPlaces mPlaces;
};

void TextModel::ReadWrite(IPMStream& stream, ImplementationID)
{
    int32 length = TotalLength();
    stream.XferInt32(length);
    if (stream.IsReading()) {
        mPlaces.Reset();
        // Each index takes a code point and a marker owner: 8 bytes.
        if (length < 1 || static_cast<std::size_t>(length) > stream.Available() / 8) {
            stream.SetBad();
            length = 1;
        }
        std::u32string text(static_cast<std::size_t>(length), kEndOfStory);
        std::vector<UID> owners(static_cast<std::size_t>(length), kInvalidUID);
        for (int32 i = 0; i < length; ++i) {
            uint32 code = 0;
            stream.XferInt32(code);
            stream.XferID(owners[static_cast<std::size_t>(i)]);
            text[static_cast<std::size_t>(i)] = static_cast<UTF32TextChar>(code);
        }
        mContent.mText.Replace(0, TotalLength(), text, owners);
    } else {
        mContent.mText.ForEach([&stream](int32, char32_t code, UID owner) {
            uint32 value = code;
            stream.XferInt32(value);
            stream.XferID(owner);
        });
    }
    XferUIDs(stream, mContent.mFrames);
    mContent.mRuns.ReadWrite(stream, TotalLength());
    if (stream.IsReading() && mContent.mText.CharAt(TotalLength() - 1) != kEndOfStory) {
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
