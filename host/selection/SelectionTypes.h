#pragma once

#include "host/core/base/Types.h"

// The values the selection suites take.
namespace Selection {

// How a selection call changes what is selected: kReplace selects exactly the given items;
// kAddTo and kExtend both add them to the items already selected (the two numbers callers use
// for adding).
enum Action : int32 { kReplace = 0, kAddTo = 1, kExtend = 2 };

// Whether the view scrolls to show the selection afterwards (recorded by the layout view):
// kScrollIntoView and kScrollToSelection both scroll to the spread of the first item.
enum ScrollChoice : int32 { kDontScroll = 0, kScrollIntoView = 1, kScrollToSelection = 2 };

}  // namespace Selection
