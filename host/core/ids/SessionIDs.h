#pragma once

#include "host/core/TypedID.h"

// IDs of the session's objects. Classes the plug-in never names by number get numbers of the
// stand-in's own, from 0x3F40 up.

// The session workspace's boss; the plug-in adds its session-wide interfaces to it.
constexpr ClassID kSessionWorkspaceBoss{0x3F40};
