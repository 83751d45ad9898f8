#pragma once

#include "host/core/objectmodel/ObjectModel.h"

#include <exception>

namespace host {

// Brackets one call into the host from outside (see ObjectModel::EnterHostCall).
class HostCallScope {
public:
    explicit HostCallScope(ObjectModel& model) : HostCallScope(&model) {}
    // No model (a host not started): brackets nothing.
    explicit HostCallScope(ObjectModel* model)
        : mModel(model), mUncaughtExceptions(std::uncaught_exceptions())
    {
        if (mModel != nullptr) {
            mModel->EnterHostCall();
        }
    }
    // Left by an exception (more under way than when it began), the deferred tasks are not run
    // from here. Left normally, a deferred task that fails (an allocation that failed) throws
    // to the caller, as the call itself would have.
    ~HostCallScope() noexcept(false)
    {
        if (mModel != nullptr) {
            mModel->LeaveHostCall(std::uncaught_exceptions() > mUncaughtExceptions);
        }
    }
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;

private:
    ObjectModel* mModel;
    int mUncaughtExceptions;
};

}  // namespace host
