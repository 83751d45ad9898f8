#include "host/ui/widgets/NumberRange.h"

#include "host/ui/widgets/NumberText.h"

#include <cmath>

namespace host {

static bool IsBound(PMReal bound)
{
    return std::isfinite(bound) && std::fabs(bound) < std::numeric_limits<PMReal>::max();
}

bool IsInRange(const NumberRange& range, PMReal value)
{
    if (!std::isfinite(value) || value > range.mHighest) {
        return false;
    }
    if (range.mAboveLowest ? !(value > range.mLowest) : value < range.mLowest) {
        return false;
    }
    return !range.mWhole || std::trunc(value) == value;
}

std::string DescribeRange(const NumberRange& range)
{
    const bool lowest = IsBound(range.mLowest);
    const bool highest = IsBound(range.mHighest);
    std::string words = range.mWhole ? "a whole number" : "a number";
    if (range.mAboveLowest && lowest) {
        words += " above " + FormatNumber(range.mLowest);
        if (highest) {
            words += " and at most " + FormatNumber(range.mHighest);
        }
    } else if (lowest && highest) {
        words += " from " + FormatNumber(range.mLowest) + " to " + FormatNumber(range.mHighest);
    } else if (lowest) {
        words += " of " + FormatNumber(range.mLowest) + " or more";
    } else if (highest) {
        words += " of at most " + FormatNumber(range.mHighest);
    }
    return words;
}

std::string DescribeRefusedNumber(const NumberRange& range, const std::string& shownName,
                                  std::string_view text)
{
    return "The box \"" + shownName + "\" takes " + DescribeRange(range) + ", not \"" +
           std::string(text) + "\".";
}

}  // namespace host
