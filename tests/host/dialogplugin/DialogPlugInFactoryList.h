#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

// The factory records of the dialog plug-in module.
extern FactoryList gDialogPlugInFactoryList;
