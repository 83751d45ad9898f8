#pragma once

#include "host/core/base/Types.h"

#include <deque>
#include <functional>
#include <set>
#include <utility>

namespace host {

// Work the host delivers later: lazy notifications and other coalesced notices. Nothing runs
// when posted; Flush runs the waiting tasks in posting order, including tasks they post while
// it runs, until none is left. A task posted with a key is dropped while another task with the
// same key waits, so one notice per key is delivered per flush. Flush called from inside a
// task returns at once (the running flush goes on with the queue).
class DeferredQueue {
public:
    // Keys are pairs of serial numbers: the owner (see ObjectModel::NextSerial) and an item.
    using Key = std::pair<uint64, uint64>;

    // Queues `task` unless a task with `key` waits; answers whether it was queued.
    bool Post(Key key, std::function<void()> task);
    void Post(std::function<void()> task);

    void Flush();

    bool IsEmpty() const { return mTasks.empty(); }
    std::size_t Size() const { return mTasks.size(); }

private:
    struct Task {
        bool mHasKey;
        Key mKey;
        std::function<void()> mRun;
    };

    std::deque<Task> mTasks;
    std::set<Key> mWaitingKeys;
    bool mFlushing = false;
};

}  // namespace host
