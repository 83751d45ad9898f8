#pragma once

#include "host/core/base/TypedID.h"

// IDs of the object model, persistence and broadcasts. Numbers the plug-in's code uses are the
// host's; interfaces the plug-in never names by number get numbers of the stand-in's own, from
// 0x3F00 up (0x3F00 to 0x3F3F belong to host/core).

// IPMUnknown itself: querying any boss for it returns the boss.
constexpr PMIID IID_IPMUNKNOWN{0x132};
// Presence interface answered by every boss that lives in a database under a UID; "the database
// can instantiate the object of this UID" means that this interface comes back.
constexpr PMIID IID_IPMPERSIST{0x202};

constexpr PMIID IID_ISUBJECT{0x119};
// The observer interface; observers usually attach with this IID.
constexpr PMIID IID_IOBSERVER{0x11A};

constexpr ImplementationID kSubjectImpl{0x119};
