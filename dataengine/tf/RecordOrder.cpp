/*
 * Parses and compares the keys behind the record orderings: a sort index becomes a list of
 * integers, a layout index becomes one number with kNoLayoutIndex for anything not positive, and a
 * sort key becomes CSV items that may each be marked descending. Both list comparisons walk the
 * common length first and then put a proper prefix first.
 */
#include "dataengine/tf/RecordOrder.h"

#include "dataengine/util/StringUtils.h"

#include <cstdlib>

namespace TF {

static bool hasDescendingSuffix(std::string_view item)
{
    const std::string_view suffix(kDescendingSuffix);
    // Checking the size first keeps item.size() - suffix.size() from wrapping around; "a[DESC]"
    // matches on its last six bytes.
    return item.size() >= suffix.size() &&
           item.compare(item.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::int32_t> parseSortIndex(const std::string& sortIndex)
{
    std::vector<std::int32_t> numbers;
    for (const std::string& item : SplitCsvLine(sortIndex)) {
        // An item without leading digits reads as 0, so "3,x" gives {3, 0}.
        numbers.push_back(static_cast<std::int32_t>(std::strtol(item.c_str(), nullptr, 10)));
    }
    return numbers;
}

int compareSortIndexes(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // For {1,2} against {1,2,5}, no common item differs, so the shorter list comes first.
    return a.size() < b.size() ? -1 : 1;
}

long parseLayoutIndex(const std::string& layoutIndex)
{
    const long number = std::strtol(layoutIndex.c_str(), nullptr, 10);
    return number > 0 ? number : kNoLayoutIndex;
}

std::vector<std::string> parseSortKey(const std::string& sortKey)
{
    return SplitCsvLine(sortKey);
}

int compareSortKeyItems(const std::string& a, const std::string& b)
{
    return compareSortKeyItems(readSortKeyItem(a), readSortKeyItem(b));
}

SortKeyItem readSortKeyItem(std::string_view text)
{
    return SortKeyItem{text, hasDescendingSuffix(text)};
}

int compareSortKeys(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const int byItem = compareSortKeyItems(a[i], b[i]);
        if (byItem != 0) {
            return byItem;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace TF
