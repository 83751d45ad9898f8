#pragma once

#include "host/core/base/LargestNumber.h"
#include "host/core/base/Types.h"

#include <string>
#include <string_view>

// The numbers a number or measurement box takes (its view resource gives them, see
// WidgetDefinition::Range). When a dialog's OK is pressed the host checks every shown, enabled
// box that has a range before the dialog's controller validates: what is no number, not finite
// or out of range is refused with an error alert naming the box and its range, and the dialog
// stays open on that box. No range reaches beyond kLargestNumber either way: a box whose action
// has no tighter limit of its own takes numbers up to it.
namespace host {

struct NumberRange {
    // The box's name in the alert: a localisation key or a plain text (a key is shown
    // translated). Null: the box has no range and takes any text (its controller checks it).
    const char* mName = nullptr;
    PMReal mLowest = -kLargestNumber;
    PMReal mHighest = kLargestNumber;
    // The lowest number itself is refused (a step must be above 0).
    bool mAboveLowest = false;
    // Only whole numbers (counts).
    bool mWhole = false;

    constexpr bool IsSet() const { return mName != nullptr; }
};

// Any number up to kLargestNumber either way (a signed offset, say).
constexpr NumberRange AnyNumber(const char* name)
{
    return NumberRange{name, -kLargestNumber, kLargestNumber, false, false};
}

// A count: a whole number from `lowest` (1 unless said otherwise) to `highest`.
constexpr NumberRange CountRange(const char* name, PMReal highest, PMReal lowest = 1)
{
    return NumberRange{name, lowest, highest, false, true};
}

// A length: a number of points, not negative, at most `highest` (kLargestNumber unless said
// otherwise).
constexpr NumberRange LengthRange(const char* name, PMReal highest = kLargestNumber)
{
    return NumberRange{name, 0, highest, false, false};
}

// Any finite number from `lowest` to `highest`.
constexpr NumberRange ValueRange(const char* name, PMReal lowest, PMReal highest)
{
    return NumberRange{name, lowest, highest, false, false};
}

// Any number of `lowest` or more, up to kLargestNumber.
constexpr NumberRange ValueFrom(const char* name, PMReal lowest)
{
    return NumberRange{name, lowest, kLargestNumber, false, false};
}

// Any number above `lowest`, at most `highest` (kLargestNumber unless said otherwise).
constexpr NumberRange ValueAbove(const char* name, PMReal lowest, PMReal highest = kLargestNumber)
{
    return NumberRange{name, lowest, highest, true, false};
}

// Whether `value` is one the range takes (a number inside it, and within kLargestNumber either
// way whatever the range says).
bool IsInRange(const NumberRange& range, PMReal value);

// What the range takes, in words: "a whole number from 1 to 2147483647", "a number from 0 to
// 1000000000000000", "a number above 0 and at most 5".
std::string DescribeRange(const NumberRange& range);

// The words of the host's alert for a box named `shownName` that shows `text`, which its range
// refuses: "The box \"Columns\" takes a whole number from 1 to 2147483647, not \"abc\"."
std::string DescribeRefusedNumber(const NumberRange& range, const std::string& shownName,
                                  std::string_view text);

}  // namespace host
