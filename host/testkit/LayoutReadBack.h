#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"

#include <functional>
#include <string>

class IDocument;

// What a test reads back of a document's layout.
namespace host {

// The name of the document layer an item lies on; empty when it lies on none.
std::string LayerNameOf(const UIDRef& item);
// The item's inner-to-parent matrix (the identity when it has none).
PMMatrix MatrixOf(const UIDRef& item);
// The item's children as "#uid #uid", for hierarchy checks.
std::string ChildrenOf(const UIDRef& item);

// A number as a person reads it: at most three decimals, no trailing zeros ("10", "10.5").
std::string FormatCoordinate(PMReal value);
std::string FormatRect(const PMRect& rect);

// The document's layout, one line per object, nested by two spaces: each spread with its pages'
// bounds, each content layer of it (with "locked" and "hidden" when so) and, under it, each page
// item with its kind, name and pasteboard bounds (a text frame with its columns). `nameOf` names
// items (the runner's script names); by default "#<uid>". For example:
//     spread 1: 1 page (0, 0, 612, 792)
//       layer "Layer 1"
//         graphic frame #12 (10, 10, 110, 60)
//         text frame #14 (10, 100, 310, 200) 2 columns
using ItemNamer = std::function<std::string(UID)>;
std::string DescribeLayout(const IDocument* document, const ItemNamer& nameOf = ItemNamer());

}  // namespace host
