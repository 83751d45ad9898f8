#pragma once

#include "host/core/base/Types.h"

#include <limits>
#include <string>
#include <string_view>

// The numbers a number or measurement box takes (its view resource gives them, see
// WidgetDefinition::Range). When a dialog's OK is pressed the host checks every shown, enabled
// box that has a range before the dialog's controller validates: what is no number, not finite
// or out of range is refused with an error alert naming the box and its range, and the dialog
// stays open on that box.
namespace host {

struct NumberRange {
    // The box's name in the alert: a localisation key or a plain text (a key is shown
    // translated). Null: the box has no range and takes any text (its controller checks it).
    const char* mName = nullptr;
    PMReal mLowest = -std::numeric_limits<PMReal>::max();
    PMReal mHighest = std::numeric_limits<PMReal>::max();
    // The lowest number itself is refused (a step must be above 0).
    bool mAboveLowest = false;
    // Only whole numbers (counts).
    bool mWhole = false;

    constexpr bool IsSet() const { return mName != nullptr; }
};

// Any finite number (a signed offset, say).
constexpr NumberRange AnyNumber(const char* name)
{
    return NumberRange{name, -std::numeric_limits<PMReal>::max(),
                       std::numeric_limits<PMReal>::max(), false, false};
}

// A count: a whole number from `lowest` (1 unless said otherwise) to `highest`.
constexpr NumberRange CountRange(const char* name, PMReal highest, PMReal lowest = 1)
{
    return NumberRange{name, lowest, highest, false, true};
}

// A length: a finite number of points, not negative, at most `highest` when it is given.
constexpr NumberRange LengthRange(const char* name,
                                  PMReal highest = std::numeric_limits<PMReal>::max())
{
    return NumberRange{name, 0, highest, false, false};
}

// Any finite number from `lowest` to `highest`.
constexpr NumberRange ValueRange(const char* name, PMReal lowest, PMReal highest)
{
    return NumberRange{name, lowest, highest, false, false};
}

// Any finite number of `lowest` or more.
constexpr NumberRange ValueFrom(const char* name, PMReal lowest)
{
    return NumberRange{name, lowest, std::numeric_limits<PMReal>::max(), false, false};
}

// Any finite number above `lowest`, at most `highest` when it is given.
constexpr NumberRange ValueAbove(const char* name, PMReal lowest,
                                 PMReal highest = std::numeric_limits<PMReal>::max())
{
    return NumberRange{name, lowest, highest, true, false};
}

// Whether `value` is one the range takes (a finite number inside it).
bool IsInRange(const NumberRange& range, PMReal value);

// What the range takes, in words: "a whole number from 1 to 2147483647", "a number of 0 or
// more", "a number above 0", "a number".
std::string DescribeRange(const NumberRange& range);

// The words of the host's alert for a box named `shownName` that shows `text`, which its range
// refuses: "The box \"Columns\" takes a whole number from 1 to 2147483647, not \"abc\"."
std::string DescribeRefusedNumber(const NumberRange& range, const std::string& shownName,
                                  std::string_view text);

}  // namespace host
