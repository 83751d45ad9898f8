#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"

class IDataBase;
class IHierarchy;
class PMString;

// Making the layout's objects, with everything that belongs to them. The layout commands call
// these inside Do (so each step is undoable) and the document set-up calls them directly for a
// new document. `document` is the document's boss (its layer and spread lists). Each answers
// the new object, or UIDRef::gNull when something it needs is missing.
namespace host {

// A document layer appended to the layer list, and its spread layer on every spread.
UIDRef CreateDocumentLayer(const UIDRef& document, const PMString& name, bool16 visible,
                           bool16 locked);
// A spread with `pageCount` pages of the given size side by side, below the last spread (or at
// the origin), with a spread layer per document layer; appended to the spread list.
UIDRef CreateSpread(const UIDRef& document, int32 pageCount, PMReal pageWidth, PMReal pageHeight);
// A page item of `itemClass` under `parent` at child `index` (-1: in front), with `bounds` as
// inner bounds and `transform` as inner-to-parent matrix. A text frame gets its multi-column
// item with `columnCount` columns (at least 1) and the gutter between them.
UIDRef CreatePageItem(ClassID itemClass, IHierarchy* parent, const PMRect& bounds,
                      const PMMatrix& transform, int32 index, int32 columnCount, PMReal gutter);
// Sets a text frame's multi-column item and columns to the frame's inner bounds (after a
// resize); nothing for other items.
void LayOutTextFrameColumns(const UIDRef& textFrame);

}  // namespace host
