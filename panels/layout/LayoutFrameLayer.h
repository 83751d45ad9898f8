#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"

class IDocument;
class ILayoutControlData;
class IPMUnknown;

// The layout-frame layer: the document layer that holds layout frames, known by its name.
// Each function takes a first argument it does not read (the caller's object).

// "VL_MKLayout DO NOT MODIFY".
extern const char* const kLayoutFrameLayerName;

// Whether the layer (a spread layer, by its name, else a document layer) is the layout-frame
// layer; false for anything else.
bool16 IsOnLayoutFrameLayer(IPMUnknown* caller, const UIDRef& layer);
// The spread layer of the layout-frame layer on the view's current spread, the document layer
// made (visible, unlocked) when the document lacks it. The layer found or made is noted to the
// document layer (with false) and to the layout data (its UID). gNull, with the creation's
// error as the global error code, when the layer cannot be made.
UIDRef FindOrCreateLayoutFrameLayer(IPMUnknown* caller, ILayoutControlData* layoutData);
// Whether the document has the layout-frame layer.
bool16 HasLayoutFrameLayer(IPMUnknown* caller, IDocument* document);
