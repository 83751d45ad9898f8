/*
 * Stores the noted UIDs in a vector whose first entry has position mFirst, so position p sits at
 * index p - mFirst. Trimming the front always advances mFirst by as many entries as it erases.
 */
#include "host/core/database/ChangeJournal.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {

void ChangeJournal::Note(UID uid)
{
    // While nobody follows the journal, a change only advances the position, so a later follower's
    // starting position is still right.
    if (!mFollowed) {
        ++mFirst;
        return;
    }
    if (mUIDs.size() >= kCapacity) {
        // At capacity the older half goes: with 65536 kept, 32768 are erased and mFirst rises by
        // 32768.
        const std::size_t dropped = mUIDs.size() / 2;
        mUIDs.erase(mUIDs.begin(), mUIDs.begin() + static_cast<std::ptrdiff_t>(dropped));
        mFirst += dropped;
    }
    mUIDs.push_back(uid.Get());
    if (mWake) {
        // The wake is cleared before it is called, so a wake that sets another keeps that one for
        // the next change.
        const std::function<void()> wake = std::move(mWake);
        mWake = nullptr;
        wake();
    }
}

bool ChangeJournal::CollectSince(uint64 position, std::vector<UID>& out) const
{
    if (position < mFirst || position > GetPosition()) {
        return false;
    }
    const auto from = mUIDs.begin() + static_cast<std::ptrdiff_t>(position - mFirst);
    out.reserve(out.size() + static_cast<std::size_t>(std::distance(from, mUIDs.end())));
    for (auto uid = from; uid != mUIDs.end(); ++uid) {
        out.emplace_back(*uid);
    }
    return true;
}

void ChangeJournal::Release(uint64 position)
{
    if (position <= mFirst) {
        return;
    }
    uint64 upTo = std::min(position, GetPosition());
    for (const auto& [holder, held] : mHolds) {
        upTo = std::min(upTo, held);
    }
    // A hold at or before mFirst leaves nothing to give up.
    if (upTo <= mFirst) {
        return;
    }
    mUIDs.erase(mUIDs.begin(), mUIDs.begin() + static_cast<std::ptrdiff_t>(upTo - mFirst));
    mFirst = upTo;
    if (mUIDs.empty() && mUIDs.capacity() > kCapacity / 16) {
        mUIDs.shrink_to_fit();  // a long step's UIDs are not held after they were read
    }
}

void ChangeJournal::Hold(const void* holder, uint64 position)
{
    mFollowed = true;
    mHolds[holder] = position;
}

void ChangeJournal::Unhold(const void* holder)
{
    mHolds.erase(holder);
}

}  // namespace host
