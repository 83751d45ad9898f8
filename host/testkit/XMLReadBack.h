#pragma once

#include "host/testkit/LayoutReadBack.h"

#include <string>

class IDocument;

namespace host {

// The document's XML structure, one line per element, from the root, each child indented by
// two more spaces than its parent: the tag, each attribute as name="value" in its order, and
// the content: "-> NAME" for a page item (named by `nameOf`, by default "#<uid>"), "-> story
// #<uid>" for a story, "-> text of story #<uid>" for a text range. For example:
//     Root
//       vl-field-price code="P-1" -> #12
//         Cell
// Empty for a document without a root element.
std::string DescribeStructure(const IDocument* document, const ItemNamer& nameOf = ItemNamer());

}  // namespace host
