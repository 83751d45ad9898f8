/*
 * Records undo steps for a story's content: a spliced range of characters with their owners and
 * attribute runs, a range's runs alone, one character's owner, or the frame list. Each ToRestore
 * function captures what is there now, before a change is made. Apply puts the stored state back,
 * first capturing what it overwrites, so applying an edit returns the edit that reverts it, and
 * undo and redo alternate. ApplyTo is the entry point from the part-edit machinery: it finds the
 * StoryContentHolder and tells it which indices changed.
 */
#include "host/document/text/StoryContent.h"

#include "host/core/objectmodel/IPMUnknown.h"

#include <algorithm>

namespace host {

// An edit takes 56 bytes on a 64-bit build, one small block of the heap.
static_assert(sizeof(void*) != 8 || sizeof(StoryEdit) <= 56, "a story edit grew");

// [start, start + length) clipped to a content of `total` indices.
static void ClipRange(int32 total, int32& start, int32& length)
{
    // With total 10: start 12 becomes 10 with length 0; start -3 becomes 0; start 8 with length 5
    // keeps a length of 2.
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
}

std::unique_ptr<const StoryEdit> StoryEdit::ToRestoreRange(const StoryContent& content, int32 start,
                                                           int32 length, int32 replacing)
{
    ClipRange(content.mText.Size(), start, length);
    // The edit stores the current `length` indices and, when applied, removes `replacing` indices
    // at start. Inserting 3 characters over 2 at index 5 stores the 2 old ones and later removes
    // the 3 new ones.
    auto edit =
        std::make_unique<StoryEdit>(MakeKey(), Kind::kSplice, start, std::max(replacing, 0));
    edit->Store(content.mText, start, length);
    edit->StoreRuns(content.mRuns, start, length);
    return edit;
}

std::unique_ptr<const StoryEdit> StoryEdit::ToRestoreAttributes(const StoryContent& content,
                                                                int32 start, int32 length)
{
    ClipRange(content.mText.Size(), start, length);
    auto edit = std::make_unique<StoryEdit>(MakeKey(), Kind::kAttributes, start, length);
    edit->StoreRuns(content.mRuns, start, length);
    return edit;
}

std::unique_ptr<const StoryEdit> StoryEdit::ToRestoreOwner(const StoryContent& content, int32 index)
{
    // The length is 1 so that GetReplacementLength reports the one index the owner change covers.
    auto edit = std::make_unique<StoryEdit>(MakeKey(), Kind::kOwner, index, 1);
    edit->mOwner = content.mText.OwnerAt(index);
    return edit;
}

std::unique_ptr<const StoryEdit> StoryEdit::ToRestoreFrames(const StoryContent& content)
{
    auto edit = std::make_unique<StoryEdit>(MakeKey(), Kind::kFrames, 0, 0);
    edit->StoreFrames(content.mFrames);
    return edit;
}

void StoryEdit::Store(const StoryText& text, int32 start, int32 count)
{
    mStoredCount = count;
    mText = count > 0 ? std::make_unique<char32_t[]>(static_cast<std::size_t>(count)) : nullptr;
    // Owner UIDs are stored only when the range holds an owned character, so plain text costs only
    // its code points.
    mUIDs = text.HasOwners(start, count) ? std::make_unique<UID[]>(static_cast<std::size_t>(count))
                                         : nullptr;
    text.Copy(start, count, mText.get(), mUIDs.get());
}

void StoryEdit::StoreFrames(const std::vector<UID>& frames)
{
    mStoredCount = static_cast<int32>(frames.size());
    // Frames reuse the UID array, with mStoredCount as the frame count.
    mUIDs = frames.empty() ? nullptr : std::make_unique<UID[]>(frames.size());
    std::copy(frames.begin(), frames.end(), mUIDs.get());
}

void StoryEdit::StoreRuns(const AttributeRuns& runs, int32 start, int32 length)
{
    std::vector<AttributeRuns::Run> slice = runs.Slice(start, length);
    // A range lying in one run of empty attributes stores no runs; PutRuns reads a zero run count
    // as this case and puts empty attributes back.
    if (slice.size() == 1 && slice.front().mAttributes.IsEmpty()) {
        return;
    }
    mRunCount = static_cast<int32>(slice.size());
    mRuns = std::make_unique<AttributeRuns::Run[]>(slice.size());
    std::move(slice.begin(), slice.end(), mRuns.get());
}

void StoryEdit::PutRuns(AttributeRuns& runs, int32 start, int32 length) const
{
    if (mRunCount == 0) {
        runs.Replace(start, length, TextAttributes());
    } else {
        runs.Put(start, mRuns.get(), static_cast<std::size_t>(mRunCount));
    }
}

int32 StoryEdit::GetReplacementLength() const
{
    switch (mKind) {
    // A splice puts back its stored indices. Attribute and owner edits cover mLength indices
    // without changing their count, and a frame edit covers none.
    case Kind::kSplice:
        return mStoredCount;
    case Kind::kAttributes:
    case Kind::kOwner:
        return mLength;
    case Kind::kFrames:
        return 0;
    }
    return 0;
}

std::size_t StoryEdit::GetByteSize() const
{
    // This is an estimate: ten code points without owners and no runs count as sizeof(StoryEdit)
    // plus 40 bytes.
    std::size_t bytes =
        sizeof(StoryEdit) + static_cast<std::size_t>(mStoredCount) *
                                ((mText ? sizeof(char32_t) : 0) + (mUIDs ? sizeof(UID) : 0));
    for (int32 i = 0; i < mRunCount; ++i) {
        // A map node per value: the value and about four pointers.
        const AttributeRuns::Run& run = mRuns[static_cast<std::size_t>(i)];
        bytes += sizeof(run) + run.mAttributes.GetValues().size() * (sizeof(PMReal) + 48);
    }
    return bytes;
}

std::unique_ptr<const PartEdit> StoryEdit::ApplyTo(IPMUnknown& implementation) const
{
    auto* holder = dynamic_cast<StoryContentHolder*>(&implementation);
    // When the implementation holds no story content, no edit is applied.
    if (!holder) {
        return nullptr;
    }
    int32 start = 0;
    int32 removed = 0;
    int32 inserted = 0;
    std::unique_ptr<const StoryEdit> inverse =
        Apply(holder->GetUndoableContent(), start, removed, inserted);
    // The holder learns the changed range only after the content has been restored.
    holder->DidRestoreContent(start, removed, inserted);
    return inverse;
}

std::unique_ptr<const StoryEdit> StoryEdit::Apply(StoryContent& content, int32& start,
                                                  int32& removed, int32& inserted) const
{
    // The outputs default to zero, so attribute and frame edits report that no indices moved.
    start = 0;
    removed = 0;
    inserted = 0;
    switch (mKind) {
    case Kind::kSplice: {
        start = mStart;
        removed = mLength;
        // The range is clipped against the current length, which may differ from the length when
        // the edit was made.
        ClipRange(content.mText.Size(), start, removed);
        inserted = mStoredCount;
        // The inverse is captured before the text changes, with the count about to be inserted as
        // the length it will later remove.
        std::unique_ptr<const StoryEdit> inverse =
            ToRestoreRange(content, start, removed, inserted);
        // Owners go in only when they were stored; plain text is inserted with none.
        content.mText.Replace(start, removed,
                              std::u32string_view(mText.get(), static_cast<std::size_t>(inserted)),
                              mUIDs.get(), mUIDs ? static_cast<std::size_t>(inserted) : 0);
        // Runs are removed and reinserted to shift the later runs, and then the stored runs are
        // laid over the new indices.
        content.mRuns.Remove(start, removed);
        content.mRuns.Insert(start, inserted);
        PutRuns(content.mRuns, start, inserted);
        return inverse;
    }
    case Kind::kAttributes: {
        std::unique_ptr<const StoryEdit> inverse = ToRestoreAttributes(content, mStart, mLength);
        PutRuns(content.mRuns, mStart, mLength);
        return inverse;
    }
    case Kind::kOwner: {
        start = mStart;
        // An owner change is reported as one index replaced by one, so the holder treats that
        // character as changed.
        removed = 1;
        inserted = 1;
        std::unique_ptr<const StoryEdit> inverse = ToRestoreOwner(content, mStart);
        content.mText.SetOwner(mStart, mOwner);
        return inverse;
    }
    case Kind::kFrames: {
        std::unique_ptr<const StoryEdit> inverse = ToRestoreFrames(content);
        // The stored list replaces the whole frame list.
        content.mFrames.assign(mUIDs.get(), mUIDs.get() + mStoredCount);
        return inverse;
    }
    }
    return nullptr;
}

}  // namespace host
