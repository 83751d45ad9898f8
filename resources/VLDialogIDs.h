#pragma once

#include "resources/VLID.h"

// IDs of the plug-in's dialogs, each block after the one before it.

// The dialog bases (panels/bases): the controller and observer of a dialog whose fields need no
// handling, for a dialog class of the resources to aggregate.
constexpr ImplementationID kvlDialogControllerImpl{kVLPrefix + 0x01};
constexpr ImplementationID kvlDialogObserverImpl{kVLPrefix + 0x02};
