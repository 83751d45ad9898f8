#pragma once

#include "host/core/FactoryRecord.h"

// The factory records of the test plug-in.
extern FactoryList gTestPlugInFactoryList;
