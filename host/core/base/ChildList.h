#pragma once

#include "host/core/base/ChunkedChildList.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <memory>
#include <vector>

class IPMUnknown;

namespace host {

// One change to a child list, as undo keeps it: `mChild` inserted at `mIndex` or removed from
// there. kNone changes nothing.
struct ChildListEdit {
    enum class Kind { kNone, kInsert, kRemove };

    Kind mKind = Kind::kNone;
    int32 mIndex = -1;
    UID mChild;
};

// The ordered children of a persistent object (a page item's hierarchy, an XML element), as
// UIDs. It reads like a vector of UIDs. Most lists are short (a frame's one child, an element's
// few fields, none at all), and a document holds one per page item and per element: a list of
// at most kShortCapacity children keeps them in itself, without a heap block. A list that grows
// past that keeps its children in a ChunkedChildList (constant-time appends, edits that touch
// one chunk, a map from child to chunk once long), and goes back to keeping them in itself once
// it shrinks to kShortAtOrBelow (the gap keeps a list edited at the boundary from switching
// again and again). Either way a list that holds a UID twice (read from a damaged file) keeps
// both and answers the first, as a vector would.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    int32 Count() const { return mChunked ? mChunked->Count() : mShortCount; }
    // The child at `index`; kInvalidUID out of range.
    UID At(int32 index) const;
    // The index of `child`; -1 when it is none of the children.
    int32 IndexOf(UID child) const;
    std::vector<UID> ToVector() const;

    // Replaces every child.
    void Assign(const std::vector<UID>& children);
    // Inserts `child` at `index` (appended for an index out of range or negative); answers the
    // index it took.
    int32 Insert(int32 index, UID child);
    // Removes `child` (its first place); answers the index it had, or -1 when it is not there.
    int32 Remove(UID child);
    // Applies an edit; answers the edit that reverts it (kNone when it changed nothing).
    ChildListEdit Apply(const ChildListEdit& edit);

    // Whether the children are kept in chunks (the list has been longer than kShortCapacity and
    // not shrunk to kShortAtOrBelow since).
    bool IsChunked() const { return mChunked != nullptr; }
    // Whether the list keeps a map from child to chunk (only a long one without duplicates).
    bool IsIndexed() const { return mChunked && mChunked->IsIndexed(); }

    // Up to three children the list is 24 bytes (the chunked list's pointer, the count and the
    // children), what the pointer's alignment makes of it with one child anyway; the lists a
    // document holds by the thousand (a frame's one child, an element's field or two, none) fit.
    static constexpr int32 kShortCapacity = 3;
    static constexpr int32 kShortAtOrBelow = kShortCapacity / 2;
    static constexpr std::size_t kChunkSize = ChunkedChildList::kChunkSize;
    static constexpr int32 kIndexAbove = ChunkedChildList::kIndexAbove;
    static constexpr int32 kUnindexAtOrBelow = ChunkedChildList::kUnindexAtOrBelow;

private:
    void RemoveAt(int32 index);
    // Moves the children into chunks (for a full short list about to grow), or back.
    void MakeChunked();
    void MakeShort();

    // The children while the list is long; null while they are kept in mShort.
    std::unique_ptr<ChunkedChildList> mChunked;
    int32 mShortCount = 0;
    UID mShort[kShortCapacity];
};

// An implementation whose persistent data holds a ChildList and that records the list's edits
// for undo one by one (PreDirtyChildList) instead of its whole state.
class ChildListHolder {
public:
    virtual ChildList& GetUndoableChildList() = 0;
    // Applies an edit that undo or redo replays to the list; answers the edit that reverts it.
    // An implementation that follows its list's edits overrides it to see them too.
    virtual ChildListEdit ApplyUndoableEdit(const ChildListEdit& edit)
    {
        return GetUndoableChildList().Apply(edit);
    }

protected:
    ~ChildListHolder() = default;
};

// What PreDirty does for an implementation that is a ChildListHolder about to apply `edit` to
// its child list: marks the database dirty and counts the call, and records the edit that
// reverts it in the open undo step (unless the step already holds the implementation's whole
// state since the innermost running command began).
void PreDirtyChildList(const IPMUnknown* boss, const IPMUnknown* implementation,
                       const ChildListEdit& edit);

}  // namespace host
