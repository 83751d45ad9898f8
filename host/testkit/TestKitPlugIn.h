#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

class PlugIn;

namespace host {

// The factory records of the test face's own implementations.
extern FactoryList gTestKitFactoryList;

// The test face's classes as a plug-in: every TestHost registers it.
const PlugIn* GetTestKitPlugIn();

}  // namespace host
