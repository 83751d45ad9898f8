/*
 * Decides whether a value lies in a NumberRange and puts the range and the refusal alert into
 * words. Both ends are clamped to kLargestNumber, and an end that is NaN is read as the open limit
 * on that side.
 */
#include "host/ui/widgets/NumberRange.h"

#include "host/ui/widgets/NumberText.h"

#include <algorithm>
#include <cmath>

namespace host {

// The range's ends as they apply: never beyond kLargestNumber either way.
static PMReal LowestTaken(const NumberRange& range)
{
    return std::isnan(range.mLowest) ? -kLargestNumber : std::max(range.mLowest, -kLargestNumber);
}

static PMReal HighestTaken(const NumberRange& range)
{
    return std::isnan(range.mHighest) ? kLargestNumber : std::min(range.mHighest, kLargestNumber);
}

bool IsInRange(const NumberRange& range, PMReal value)
{
    if (!std::isfinite(value) || value > HighestTaken(range)) {
        return false;
    }
    const PMReal lowest = LowestTaken(range);
    // With mAboveLowest set, the lowest value itself fails (0 against a lowest of 0 is refused).
    // Otherwise only values below it fail.
    if (range.mAboveLowest ? !(value > lowest) : value < lowest) {
        return false;
    }
    // A whole-number range takes 3 but not 3.5, since trunc(3.5) is 3.
    return !range.mWhole || std::trunc(value) == value;
}

std::string DescribeRange(const NumberRange& range)
{
    // The words show the clamped ends, so the alert never names a bound beyond kLargestNumber.
    const std::string lowest = FormatNumber(LowestTaken(range));
    const std::string highest = FormatNumber(HighestTaken(range));
    const std::string words = range.mWhole ? "a whole number" : "a number";
    if (range.mAboveLowest) {
        return words + " above " + lowest + " and at most " + highest;
    }
    return words + " from " + lowest + " to " + highest;
}

std::string DescribeRefusedNumber(const NumberRange& range, const std::string& shownName,
                                  std::string_view text)
{
    return "The box \"" + shownName + "\" takes " + DescribeRange(range) + ", not \"" +
           std::string(text) + "\".";
}

}  // namespace host
