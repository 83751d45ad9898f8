#pragma once

#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

class IPMUnknown;
class UIDRef;

// Pasteboard geometry of layout objects, through their IGeometry (0x16C8) and ITransform
// (0x16CA). Pasteboard coordinates are the spreads' coordinates, y downwards.

// The object's bounds through its inner-to-pasteboard matrix; (0, 0, 0, 0) for an object that
// lacks either interface or a reference that instantiates nothing.
PMRect GetPasteboardBounds(const IPMUnknown* object);
PMRect GetPasteboardBounds(const UIDRef& object);

// The composed inner-to-parent matrices of the object's ancestors: from its parent's inner
// coordinates to the pasteboard (the identity for an object on a spread layer).
PMMatrix ParentToPasteboardMatrix(const IPMUnknown* object);

// Maps a rectangle (its bounding box) or a point from the object's inner coordinates to the
// pasteboard; unchanged for an object without ITransform.
void TransformInnerRectToPasteboard(const IPMUnknown* object, PMRect* rect);
void TransformInnerPointToPasteboard(const IPMUnknown* object, PMPoint* point);
