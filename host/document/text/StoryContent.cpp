#include "host/document/text/StoryContent.h"

#include "host/core/objectmodel/IPMUnknown.h"

#include <algorithm>

namespace host {

// [start, start + length) clipped to a content of `total` indices.
static void ClipRange(int32 total, int32& start, int32& length)
{
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
}

std::shared_ptr<const StoryEdit> StoryEdit::ToRestoreRange(const StoryContent& content, int32 start,
                                                           int32 length, int32 replacing)
{
    ClipRange(content.mText.Size(), start, length);
    std::shared_ptr<StoryEdit> edit(new StoryEdit(Kind::kSplice, start, std::max(replacing, 0)));
    edit->mText = content.mText.Text(start, length);
    edit->mOwners = content.mText.Owners(start, length);
    edit->mRuns = content.mRuns.Slice(start, length);
    return edit;
}

std::shared_ptr<const StoryEdit> StoryEdit::ToRestoreAttributes(const StoryContent& content,
                                                                int32 start, int32 length)
{
    ClipRange(content.mText.Size(), start, length);
    std::shared_ptr<StoryEdit> edit(new StoryEdit(Kind::kAttributes, start, length));
    edit->mRuns = content.mRuns.Slice(start, length);
    return edit;
}

std::shared_ptr<const StoryEdit> StoryEdit::ToRestoreFrames(const StoryContent& content)
{
    std::shared_ptr<StoryEdit> edit(new StoryEdit(Kind::kFrames, 0, 0));
    edit->mFrames = content.mFrames;
    return edit;
}

int32 StoryEdit::GetReplacementLength() const
{
    switch (mKind) {
    case Kind::kSplice:
        return static_cast<int32>(mText.size());
    case Kind::kAttributes:
        return mLength;
    case Kind::kFrames:
        return 0;
    }
    return 0;
}

std::size_t StoryEdit::GetByteSize() const
{
    std::size_t bytes = sizeof(StoryEdit) + mText.size() * sizeof(char32_t) +
                        (mOwners.size() + mFrames.size()) * sizeof(UID);
    for (const AttributeRuns::Run& run : mRuns) {
        // A map node per value: the value and about four pointers.
        bytes += sizeof(run) + run.mAttributes.GetValues().size() * (sizeof(PMReal) + 48);
    }
    return bytes;
}

std::shared_ptr<const PartEdit> StoryEdit::ApplyTo(IPMUnknown& implementation) const
{
    auto* holder = dynamic_cast<StoryContentHolder*>(&implementation);
    if (!holder) {
        return nullptr;
    }
    int32 start = 0;
    int32 removed = 0;
    int32 inserted = 0;
    std::shared_ptr<const StoryEdit> inverse =
        Apply(holder->GetUndoableContent(), start, removed, inserted);
    holder->DidRestoreContent(start, removed, inserted);
    return inverse;
}

std::shared_ptr<const StoryEdit> StoryEdit::Apply(StoryContent& content, int32& start,
                                                  int32& removed, int32& inserted) const
{
    start = 0;
    removed = 0;
    inserted = 0;
    switch (mKind) {
    case Kind::kSplice: {
        start = mStart;
        removed = mLength;
        ClipRange(content.mText.Size(), start, removed);
        inserted = static_cast<int32>(mText.size());
        std::shared_ptr<const StoryEdit> inverse =
            ToRestoreRange(content, start, removed, inserted);
        content.mText.Replace(start, removed, mText, mOwners);
        content.mRuns.Remove(start, removed);
        content.mRuns.Insert(start, inserted);
        content.mRuns.Put(start, mRuns);
        return inverse;
    }
    case Kind::kAttributes: {
        std::shared_ptr<const StoryEdit> inverse = ToRestoreAttributes(content, mStart, mLength);
        content.mRuns.Put(mStart, mRuns);
        return inverse;
    }
    case Kind::kFrames: {
        std::shared_ptr<const StoryEdit> inverse = ToRestoreFrames(content);
        content.mFrames = mFrames;
        return inverse;
    }
    }
    return nullptr;
}

}  // namespace host
