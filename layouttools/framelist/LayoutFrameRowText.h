#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

#include <string>

class IActiveContext;

// How the layout frame list shows a frame's place.

// The origin of the spread that holds the item, in pasteboard coordinates; (0, 0) when the item
// lies on no spread.
PMPoint GetSpreadOriginOfItem(const UIDRef& item);
// "N : (L,T)-(W,H)": the number, the bounds' left and top relative to `origin`, their width and
// height; L and W in the context's horizontal ruler unit, T and H in its vertical one (points
// when the context or the session has no units).
std::string FormatLayoutFrameRow(IActiveContext* context, const std::string& number,
                                 const PMRect& bounds, const PMPoint& origin);
