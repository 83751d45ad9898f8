#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

// The factory records of the test plug-in.
extern FactoryList gTestPlugInFactoryList;
