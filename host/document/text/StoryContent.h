#pragma once

#include "host/core/base/PartEdit.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/document/text/StoryText.h"
#include "host/document/text/attributes/AttributeRuns.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// The persistent data of a story, as its text model keeps it: the code points (ending in the
// end-of-story character) with the owner of each index, the thread's frames and the attribute
// runs. A value; the text model keeps the runs as long as its text.
struct StoryContent {
    StoryText mText;
    std::vector<UID> mFrames;
    AttributeRuns mRuns;
};

// An implementation that keeps a StoryContent and records each of its changes for undo as the
// StoryEdit that reverts it, so that a change costs undo what it changes, not the story.
class StoryContentHolder {
public:
    virtual StoryContent& GetUndoableContent() = 0;
    // Undo or redo has replaced `removed` characters from `start` by `inserted` new ones
    // (their code points or owners; none for a change of attributes or of the thread),
    // without any hook.
    virtual void DidRestoreContent(int32 start, int32 removed, int32 inserted) = 0;

protected:
    ~StoryContentHolder() = default;
};

// One edit of a story's content as undo keeps it: the indices [start, start + length) replaced
// by stored ones (code points, owners and runs), or given stored runs, or the thread replaced.
// Each is made before a change from the content as it is, so that applying it afterwards puts
// back what the change touched; applying it answers the edit that redoes the change.
class StoryEdit final : public PartEdit {
public:
    enum class Kind { kSplice, kAttributes, kFrames };

    // Puts back [start, start + length) of `content` as it is now, once a change has replaced
    // those indices by `replacing` others.
    static std::shared_ptr<const StoryEdit> ToRestoreRange(const StoryContent& content, int32 start,
                                                           int32 length, int32 replacing);
    // Puts back the runs over [start, start + length) as they are now.
    static std::shared_ptr<const StoryEdit> ToRestoreAttributes(const StoryContent& content,
                                                                int32 start, int32 length);
    // Puts back the thread as it is now.
    static std::shared_ptr<const StoryEdit> ToRestoreFrames(const StoryContent& content);

    // Through the implementation's StoryContentHolder (null for any other implementation),
    // which hears of the change.
    std::shared_ptr<const PartEdit> ApplyTo(IPMUnknown& implementation) const override;
    std::size_t GetByteSize() const override;
    // Applies the edit to `content`; answers the edit that reverts it. `start`, `removed` and
    // `inserted` receive the characters it replaced (0 of each for attributes and the thread).
    std::shared_ptr<const StoryEdit> Apply(StoryContent& content, int32& start, int32& removed,
                                           int32& inserted) const;

    Kind GetKind() const { return mKind; }
    // The indices the edit replaces, and how many it puts in their place.
    int32 GetStart() const { return mStart; }
    int32 GetLength() const { return mLength; }
    int32 GetReplacementLength() const;

private:
    StoryEdit(Kind kind, int32 start, int32 length) : mKind(kind), mStart(start), mLength(length) {}

    Kind mKind;
    int32 mStart;
    int32 mLength;
    std::u32string mText;
    std::vector<UID> mOwners;
    std::vector<AttributeRuns::Run> mRuns;
    std::vector<UID> mFrames;
};

}  // namespace host
