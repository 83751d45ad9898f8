#pragma once

#include "host/core/base/PartEdit.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/document/text/StoryText.h"
#include "host/document/text/attributes/AttributeRuns.h"

#include <cstdint>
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
// by stored ones (code points, owners and runs), or given stored runs, or the owner of one
// index renamed, or the thread replaced.
// Each is made before a change from the content as it is, so that applying it afterwards puts
// back what the change touched; applying it answers the edit that redoes the change.
//
// An undo step may keep many thousand edits of a few characters each, so an edit keeps no more
// than it needs: its code points, owners and runs in arrays of their exact length (no owners
// when none of the indices has one, no runs when the indices form one run without attributes),
// a renamed owner in the edit itself, and the one record that keeps it owns it.
class StoryEdit final : public PartEdit {
public:
    enum class Kind : std::uint8_t { kSplice, kAttributes, kOwner, kFrames };

    // Puts back [start, start + length) of `content` as it is now, once a change has replaced
    // those indices by `replacing` others.
    static std::unique_ptr<const StoryEdit> ToRestoreRange(const StoryContent& content, int32 start,
                                                           int32 length, int32 replacing);
    // Puts back the runs over [start, start + length) as they are now.
    static std::unique_ptr<const StoryEdit> ToRestoreAttributes(const StoryContent& content,
                                                                int32 start, int32 length);
    // Puts back the owner of the index as it is now.
    static std::unique_ptr<const StoryEdit> ToRestoreOwner(const StoryContent& content,
                                                           int32 index);
    // Puts back the thread as it is now.
    static std::unique_ptr<const StoryEdit> ToRestoreFrames(const StoryContent& content);

    // Through the implementation's StoryContentHolder (null for any other implementation),
    // which hears of the change.
    std::unique_ptr<const PartEdit> ApplyTo(IPMUnknown& implementation) const override;
    std::size_t GetByteSize() const override;
    // Applies the edit to `content`; answers the edit that reverts it. `start`, `removed` and
    // `inserted` receive the characters it replaced (the index for an owner; 0 of each for
    // attributes and the thread).
    std::unique_ptr<const StoryEdit> Apply(StoryContent& content, int32& start, int32& removed,
                                           int32& inserted) const;

    Kind GetKind() const { return mKind; }
    // The indices the edit replaces, and how many it puts in their place.
    int32 GetStart() const { return mStart; }
    int32 GetLength() const { return mLength; }
    int32 GetReplacementLength() const;

    // Lets the factories above make an edit (std::make_unique needs a public constructor).
    class MakeKey {
        friend class StoryEdit;
        MakeKey() = default;
    };
    StoryEdit(MakeKey, Kind kind, int32 start, int32 length)
        : mStart(start), mLength(length), mKind(kind)
    {}

private:
    // Keeps the code points and owners of [start, start + count) of `text` (no owners when
    // none has one).
    void Store(const StoryText& text, int32 start, int32 count);
    void StoreFrames(const std::vector<UID>& frames);
    // Keeps the runs of `runs` over [start, start + length).
    void StoreRuns(const AttributeRuns& runs, int32 start, int32 length);
    // Gives `length` indices from `start` of `runs` the stored runs.
    void PutRuns(AttributeRuns& runs, int32 start, int32 length) const;

    // The stored code points (kSplice), mStoredCount of them.
    std::unique_ptr<char32_t[]> mText;
    // The stored owners (kSplice; null when none has one) or the thread's frames (kFrames),
    // mStoredCount of them.
    std::unique_ptr<UID[]> mUIDs;
    // The runs over the stored indices (kSplice) or the given ones (kAttributes), mRunCount of
    // them; none when they are one run without attributes.
    std::unique_ptr<AttributeRuns::Run[]> mRuns;
    int32 mRunCount = 0;
    int32 mStart;
    int32 mLength;
    int32 mStoredCount = 0;
    // The owner to put back (kOwner).
    UID mOwner;
    Kind mKind;
};

}  // namespace host
