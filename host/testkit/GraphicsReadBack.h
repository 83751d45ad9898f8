#pragma once

#include "host/core/database/UIDRef.h"

#include <string>
#include <vector>

class IDocument;

// What a test reads back of swatches, graphic attributes and links.
namespace host {

// The document's swatch list, one line per swatch in list order: its name, its colour space
// and components, as
//     "VERSOLIN_DIFFMARK_DIFF" space 5 (0, 0, 1)
std::string DescribeSwatches(const IDocument* document);
// The item's graphic attributes in class order, joined by ", ": swatches by name ("none" for
// no swatch, "#<uid>" for a colour without a name), reals as FormatCoordinate writes them,
// booleans "yes" or "no":
//     fill "X", stroke "X", stroke-weight 1, opacity 50
std::string DescribeAttributes(const UIDRef& item);

// One link of an item, as the link manager, the link and its resource give it.
struct LinkNames {
    std::string mURLPath;   // the resource's name 0
    std::string mFileName;  // the resource's name 1
};
// The links of an item (for a graphic frame: of its content), in order.
std::vector<LinkNames> LinksOf(const UIDRef& item);
// The links as lines: "\"a b.png\" file:///tmp/a%20b.png".
std::string DescribeLinks(const UIDRef& item);

}  // namespace host
