#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/xml/XMLReference.h"

#include <string>
#include <vector>

namespace host {

class TestHost;

// What tests and the runner do to stories, each through the host's commands (the text
// commands of the story, the element commands on the utils boss) as one call into the host.
// Texts are UTF-8; indices are story indices (markers count). Each answers the error code.
namespace TextActions {

// The story a text frame shows (UIDRef::gNull for anything else).
UIDRef StoryOf(const UIDRef& frame);

// The story's text with its markers visible: "[tag|" at a text element's start marker, "]" at
// its end marker, the end-of-story character left out: "Price: [vl-field-price|4980]". A
// table's characters show as "{" (its anchor), "\u00A6" (a cell's end inside a row), "\u2016"
// (a row's end) and "}" (the table's end): "Sizes{S\u00A6M\u20164\u00A65}".
std::string DescribeStory(const UIDRef& story);

// Inserts `text` before the character at `index`.
ErrorCode Type(TestHost& host, const UIDRef& story, int32 index, const std::string& text);
ErrorCode Replace(TestHost& host, const UIDRef& story, int32 start, int32 length,
                  const std::string& text);
// A new element tagged `tag` over [start, end).
ErrorCode Mark(TestHost& host, const UIDRef& story, int32 start, int32 end, const std::string& tag,
               XMLReference& created);
// Types a marked text into the story at its end (before the end-of-story character), in the
// form DescribeStory writes ("[" tag "|" text "]", nesting allowed; "\[", "\]", "\|" and "\\"
// stand for themselves), and marks its elements. `elements`, when given, receives them in the
// order of their start markers. Malformed text (an unclosed or unopened bracket) gives 1.
ErrorCode Fill(TestHost& host, const UIDRef& story, const std::string& marked,
               std::vector<XMLReference>* elements = nullptr);

}  // namespace TextActions
}  // namespace host
