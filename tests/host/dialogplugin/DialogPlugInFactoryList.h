#pragma once

#include "host/core/FactoryRecord.h"

// The factory records of the dialog plug-in module.
extern FactoryList gDialogPlugInFactoryList;
