#pragma once

#include "host/core/base/Types.h"

#include <optional>
#include <string>
#include <vector>

class ILayoutFrame;

// Layout-frame numbers are texts compared as integers. These read them.

// The number as the standard library's atol reads it: leading blanks and a sign accepted,
// reading stops at the first character that is no digit, and a text without leading digits
// reads as 0 ("12ab" is 12, "007" is 7, "abc" and "" are 0).
long ReadLayoutFrameNumber(const std::string& text);
// Sorts the frames by the numbers they read as, smallest first; frames of equal numbers keep
// their order. Each number is read once, not at every comparison.
void SortLayoutFramesByNumber(std::vector<ILayoutFrame*>& frames);
// The number a user typed for a frame, read like ReadLayoutFrameNumber but over the whole
// value: nullopt when it lies outside [minimum, maximum], also when the digits overflow a
// long (so "4294967297" is never taken for 1).
std::optional<int32> ReadLayoutFrameNumberInRange(const std::string& text, long minimum,
                                                  long maximum);
