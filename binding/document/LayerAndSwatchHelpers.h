#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"

class IDocument;
class PMString;

// Stateless helpers over a document's layers and swatches. Each reports failure through its
// result only (UIDRef::gNull, 0, kFailure); none sets the global error code. Names are compared
// exactly as given.

// The content layer of that name; UIDRef::gNull for a nil document, a document without layer
// list, or no such layer (never the pages layer).
UIDRef FindLayerByName(const IDocument* document, const PMString& name);
// A new visible, unlocked layer of that name, by the new-layer command; its error code
// (kFailure for a nil document or when the command or its data cannot be had).
[[nodiscard]] ErrorCode CreateLayer(const IDocument* document, const PMString& name);
// Deletes the layer of that name by the delete-layer command; its error code (kFailure for a
// nil document, a document without layer list, or no such layer).
[[nodiscard]] ErrorCode DeleteLayerByName(const IDocument* document, const PMString& name);
// Deletes the layer of that name when there is one, makes it anew and answers the new layer
// (UIDRef::gNull when it could not be made, or for a nil document).
UIDRef RecreateLayer(const IDocument* document, const PMString& name);

// The swatch of that name in the document (the front document when nil): an existing one as it
// is, whatever its colour, else a new colour (colour space 5 with the three components) added
// to the swatch list. 0 when there is no document or nothing could be found or made.
UID CreateSwatch(const char* name, const IDocument* document, PMReal c1, PMReal c2, PMReal c3);
