#pragma once

#include "host/core/objectmodel/ObjectModel.h"

namespace host {

// Brackets one call into the host from outside (see ObjectModel::EnterHostCall).
class HostCallScope {
public:
    explicit HostCallScope(ObjectModel& model) : mModel(model) { mModel.EnterHostCall(); }
    ~HostCallScope() { mModel.LeaveHostCall(); }
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;

private:
    ObjectModel& mModel;
};

}  // namespace host
