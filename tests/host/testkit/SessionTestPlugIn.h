#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

#include <string>

class PlugIn;

// A plug-in linked into the host tests: its responders log every document signal they get
// into gSignalLog as "<responder class> <signal> <document name>; ".
extern FactoryList gSessionTestFactoryList;
extern std::string gSignalLog;

const PlugIn* GetSessionTestPlugIn();
