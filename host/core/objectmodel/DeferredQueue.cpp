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
    mFlushing = true;
    while (!mTasks.empty()) {
        Task task = std::move(mTasks.front());
        mTasks.pop_front();
        if (task.mHasKey) {
            mWaitingKeys.erase(task.mKey);
        }
        task.mRun();
    }
    mFlushing = false;
}

}  // namespace host
