/*
 * Defines the host's factory list and the keep function, which does nothing.
 */
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

FactoryList gHostFactoryList;

void KeepFactoryRecord(const FactoryRecord&) {}

}  // namespace host
