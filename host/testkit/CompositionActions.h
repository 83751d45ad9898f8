#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"

#include <optional>
#include <string>

namespace host {

class TestHost;

// What tests and the runner do to text attributes, threads and composition, each through the
// host's commands and interfaces as the plug-in uses them, as one call into the host.
namespace CompositionActions {

// Applies one attribute (in its stored unit, TextAttributes.h) over `length` story indices from
// `start`: an attribute boss made with CreateObject, put into an AttributeBossList, applied with
// the story's apply command. Answers the command's error code.
ErrorCode ApplyAttribute(TestHost& host, const UIDRef& story, int32 start, int32 length,
                         ClassID attributeClass, PMReal value);
// The story's attribute report over [start, end); nothing when it answers no attribute.
std::optional<PMReal> ReadAttribute(const UIDRef& story, int32 start, int32 end,
                                    ClassID attributeClass);
// Links the text frame `next` after `first` in first's thread (next's story must be empty).
ErrorCode Link(TestHost& host, const UIDRef& first, const UIDRef& next);

// Gives the text frame `count` columns (the column-count command).
ErrorCode SetColumns(TestHost& host, const UIDRef& frame, int32 count);

// A text frame's columns with the story indices each shows, and whether the frame has overset
// text: "[0, 16) [16, 20) overset" or "[0, 20) fits". Empty for anything but a text frame.
std::string DescribeColumns(const UIDRef& frame);

}  // namespace CompositionActions
}  // namespace host
