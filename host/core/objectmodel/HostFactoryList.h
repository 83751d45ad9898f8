#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

namespace host {

// The factory records of the host's own implementations.
extern FactoryList gHostFactoryList;

}  // namespace host

// Registers a host implementation; use at the end of its source file, inside namespace host.
#define HOST_REGISTER_IMPLEMENTATION(Class, id)                                                    \
    VL_REGISTER_IMPLEMENTATION(::host::gHostFactoryList, Class, id)
#define HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Class, id)                                         \
    VL_REGISTER_PERSISTENT_IMPLEMENTATION(::host::gHostFactoryList, Class, id)
