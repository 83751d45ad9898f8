#include "host/core/objectmodel/DeferredQueue.h"

namespace host {

bool DeferredQueue::Post(Key key, std::function<void()> task)
{
    if (!mWaitingKeys.insert(key).second) {
        return false;
    }
    mTasks.push_back({true, key, std::move(task)});
    return true;
}

void DeferredQueue::Post(std::function<void()> task)
{
    mTasks.push_back({false, {}, std::move(task)});
}

void DeferredQueue::Flush()
{
    if (mFlushing) {
        return;
    }
    // A task that throws (an allocation that failed) leaves the queue able to flush again.
    struct Flushing {
        bool& mFlag;
        explicit Flushing(bool& flag) : mFlag(flag) { mFlag = true; }
        ~Flushing() { mFlag = false; }
    } flushing(mFlushing);
    while (!mTasks.empty()) {
        Task task = std::move(mTasks.front());
        mTasks.pop_front();
        if (task.mHasKey) {
            mWaitingKeys.erase(task.mKey);
        }
        task.mRun();
    }
}

}  // namespace host
