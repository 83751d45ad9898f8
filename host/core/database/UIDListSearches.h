#pragma once

#include "host/core/base/Types.h"

namespace host {

// How many UIDs the searches of every UIDList (Location, Contains) have stepped over in the
// process: tests count them to show that a loop over a list's items does not search a list for
// each item.
uint64 GetUIDListUIDsSearched();

}  // namespace host
