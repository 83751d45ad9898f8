/*
 * Keeps the last kKept edits of a child list under a history number taken from a process-wide
 * counter. A reader holding a stamp can then replay only what changed since that stamp.
 */
#include "host/document/xml/ChildEditLog.h"

#include <atomic>

namespace host {

namespace {

// Histories are numbered from 1 (0 is "no log") and never reused.
uint64 TakeHistoryNumber()
{
    static std::atomic<uint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

ChildEditLog::ChildEditLog() : mHistory(TakeHistoryNumber()) {}

void ChildEditLog::Add(const ChildListEdit& applied)
{
    if (applied.mKind == ChildListEdit::Kind::kNone) {
        return;
    }
    ++mCount;
    mRecent.push_back(applied);
    // Dropping the oldest edit keeps mCount counting every edit while mRecent holds only the last
    // kKept.
    if (mRecent.size() > kKept) {
        mRecent.pop_front();
    }
}

bool ChildEditLog::CollectSince(const ChildEditsStamp& stamp,
                                std::vector<ChildListEdit>& edits) const
{
    if (stamp.mHistory != mHistory || stamp.mCount > mCount ||
        mCount - stamp.mCount > mRecent.size()) {
        return false;
    }
    // Example: with mCount 70 and a stamp at 66, the last 4 kept edits are appended.
    const auto first = mRecent.end() - static_cast<std::ptrdiff_t>(mCount - stamp.mCount);
    edits.insert(edits.end(), first, mRecent.end());
    return true;
}

}  // namespace host
