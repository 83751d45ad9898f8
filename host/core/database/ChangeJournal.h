#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace host {

// The UIDs of a database's bosses that changed, in the order of their changes, for whoever
// follows the database's contents: each creation, deletion and PreDirty, and each record that
// undo, redo or a rollback applied, names its boss here. Every change has a position (the count
// of changes before it); a follower remembers the position it has read up to and later asks for
// the UIDs changed since. The journal keeps UIDs only while someone follows it, and at most
// kCapacity of them: a follower that fell further behind (or asks about changes made before the
// journal was followed) is told so and reads the whole database again. A UID appears once per
// change, so a follower sees it several times when it changed several times. The follower that
// releases what it read is not the only one: another holds the UIDs from its own position on
// (Hold), and Release gives up none that a hold still needs.
class ChangeJournal {
public:
    // The most UIDs kept; when it is reached the older half goes.
    static constexpr std::size_t kCapacity = 1 << 16;

    // Notes a change of the boss of `uid`.
    void Note(UID uid);
    // The position after the last change noted: a follower that has read everything up to now
    // remembers it.
    uint64 GetPosition() const { return mFirst + mUIDs.size(); }
    // From now on the UIDs are kept (until Release gives them up).
    void Follow() { mFollowed = true; }
    // Appends to `out` the UIDs changed from `position` on, in the order of their changes;
    // false (nothing appended) when the journal no longer holds them all.
    [[nodiscard]] bool CollectSince(uint64 position, std::vector<UID>& out) const;
    // Gives up the UIDs changed before `position`, or before the earliest hold when that is
    // earlier: a follower that read them all lets them go.
    void Release(uint64 position);
    // Follows the journal for `holder`, keeping the UIDs changed from `position` on until the
    // holder moves its hold past them or lets go (Unhold); a later call moves the hold. The
    // capacity still bounds what is kept: a holder too far behind is told so as any follower.
    void Hold(const void* holder, uint64 position);
    void Unhold(const void* holder);
    // The number of UIDs kept.
    std::size_t Size() const { return mUIDs.size(); }
    // Calls `wake` once, at the next change noted (while the journal is followed), then forgets
    // it; a later call replaces a wake not yet called. It runs inside that change, so it may only
    // arrange work for later (a task on the deferred queue), never read the database.
    void WakeAtNextChange(std::function<void()> wake) { mWake = std::move(wake); }

private:
    std::vector<uint32> mUIDs;
    // The position of mUIDs.front().
    uint64 mFirst = 0;
    bool mFollowed = false;
    std::function<void()> mWake;
    // Each holder's position; a handful at most.
    std::map<const void*, uint64> mHolds;
};

}  // namespace host
