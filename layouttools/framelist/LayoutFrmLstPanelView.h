#pragma once

#include "host/core/geometry/PMPoint.h"

// The sizes the layout frame list panel takes: at least 220 wide; at least 180 high, and 180
// plus whole rows of 20 above that (the height snaps down).
PMPoint ConstrainLayoutFrameListSize(const PMPoint& dimensions);
