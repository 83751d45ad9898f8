#pragma once

#include "host/core/base/ChildList.h"
#include "host/core/base/Types.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace host {

// Where a reader of an element's child list stands in the list's edits: the history of edits it
// read the list in (0 for none: the list kept no log then) and the count of that history's edits
// made before it read.
struct ChildEditsStamp {
    uint64 mHistory = 0;
    uint64 mCount = 0;

    bool operator==(const ChildEditsStamp& other) const
    {
        return mHistory == other.mHistory && mCount == other.mCount;
    }
    bool operator!=(const ChildEditsStamp& other) const { return !(*this == other); }
};

// The last edits of one long child list, each an insertion or removal at the place it took, so
// that a reader who copied the list earlier brings the copy up to date by what changed instead
// of reading the whole list again. Each log starts a history of its own, numbered apart from
// every other log's (past and future, in any database), so a stamp taken from another list, or
// from this list before it was replaced whole, never matches it. It keeps at most kKept edits: a
// reader further behind is told it cannot catch up and reads the whole list.
class ChildEditLog {
public:
    static constexpr std::size_t kKept = 64;

    ChildEditLog();
    ChildEditLog(const ChildEditLog&) = delete;
    ChildEditLog& operator=(const ChildEditLog&) = delete;

    ChildEditsStamp GetStamp() const { return {mHistory, mCount}; }
    // Notes an edit that was applied (kNone notes nothing).
    void Add(const ChildListEdit& applied);
    // Appends to `edits` the edits made after `stamp`, in order; false (nothing appended) when
    // the stamp is of another history or older than the edits kept.
    [[nodiscard]] bool CollectSince(const ChildEditsStamp& stamp,
                                    std::vector<ChildListEdit>& edits) const;

private:
    uint64 mHistory;
    uint64 mCount = 0;
    std::deque<ChildListEdit> mRecent;
};

}  // namespace host
