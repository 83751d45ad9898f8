#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

#include <string>

namespace host {

class TestHost;

// What a user does to page items, each by processing the host's command with the values the
// plug-in passes (see host/document/layout/TransformRecords.h), as one call into the host.
// Each answers the command's error code (kFailure when the command cannot be made).
namespace LayoutActions {

// Moves the items together by (dx, dy).
ErrorCode MoveBy(TestHost& host, const UIDList& items, PMReal dx, PMReal dy);
// Moves each item so that its pasteboard top-left lies on `point`.
ErrorCode MoveTopLeftTo(TestHost& host, const UIDList& items, const PMPoint& point);
// Scales each item about its own pasteboard top-left.
ErrorCode ScaleAboutTopLeft(TestHost& host, const UIDList& items, PMReal fx, PMReal fy);
// Gives each item the pasteboard size (width, height), keeping its point `fixed` in place.
ErrorCode Resize(TestHost& host, const UIDList& items, PMReal width, PMReal height,
                 PMRect::PointIndex fixed);
// Deletes the items (the delete command; `asUser` uses the one the delete key runs).
ErrorCode Delete(TestHost& host, const UIDList& items, bool asUser = false);
// Duplicates the item in its parent, moved by `offset`; answers the copy in `copy`.
ErrorCode Duplicate(TestHost& host, const UIDRef& item, const PMPoint& offset, UIDRef& copy);
// Groups the items; answers the group in `group`.
ErrorCode Group(TestHost& host, const UIDList& items, UIDRef& group);
// Processes a command of `commandClass` (one taking only an item list) on the items.
ErrorCode Process(TestHost& host, ClassID commandClass, const UIDList& items);

// The point index named "top-left", "top-right", "bottom-right", "bottom-left", "top",
// "left", "bottom", "right" or "center"; false for any other name.
bool FindPointIndex(const std::string& name, PMRect::PointIndex& index);

}  // namespace LayoutActions
}  // namespace host
