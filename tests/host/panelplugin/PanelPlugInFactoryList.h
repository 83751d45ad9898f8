#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

#include <string>

// The factory records of the panel plug-in module.
extern FactoryList gPanelPlugInFactoryList;

// What the plug-in's views, observers and actions did, one entry each ending in "; " (read by
// the tests that link the plug-in statically; a loaded module keeps its own).
extern std::string gPanelPlugInLog;
