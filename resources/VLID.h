#pragma once

// Every ID of the plug-in, one header per area: a new class, widget or action gets its IDs in
// the header of its area, each an offset from the plug-in's prefix (VLPrefix.h) that no other
// ID of its ID space uses.
#include "resources/VLBindingIDs.h"
#include "resources/VLLayoutToolIDs.h"
#include "resources/VLPanelIDs.h"
#include "resources/VLPrefix.h"
#include "resources/VLSessionIDs.h"
