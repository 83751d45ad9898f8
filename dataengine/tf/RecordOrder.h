#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TF {

class Record;

// The keys behind the record orderings, parsed once so that a sort need not re-read the texts
// on every comparison. Each compare function answers <0, 0 or >0 and is a total order on its
// keys, so that the orderings built on them (ties broken by item id) are strict weak orderings.

// Suffix that reverses the order of one sort-key item.
inline constexpr const char* kDescendingSuffix = "[DESC]";
// Layout number given to records whose layout index is not a positive number.
inline constexpr long kNoLayoutIndex = 268435455;

// The comma-separated integers of a sort index, each read as by strtol (0 without digits).
std::vector<std::int32_t> parseSortIndex(const std::string& sortIndex);
// Item by item; when one list is a proper prefix of the other, the shorter comes first.
int compareSortIndexes(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b);

// The layout index read as by strtol; kNoLayoutIndex when that is not above 0.
long parseLayoutIndex(const std::string& layoutIndex);

// The items of a sort key text, split as a CSV line.
std::vector<std::string> parseSortKey(const std::string& sortKey);
// Two items at one position: equal texts are equal; items that both end in "[DESC]" compare
// byte-wise in reverse, items that both do not compare byte-wise; of an ascending and a
// descending item (never written by one sort) the ascending one comes first.
int compareSortKeyItems(const std::string& a, const std::string& b);

// One sort-key item as a sort holds it: its text (borrowed) and whether the text ends in
// "[DESC]", read once rather than at every comparison.
struct SortKeyItem {
    std::string_view text;
    bool descending = false;
};
SortKeyItem readSortKeyItem(std::string_view text);
// As compareSortKeyItems on the texts; inline, for the inner loop of a sort.
inline int compareSortKeyItems(const SortKeyItem& a, const SortKeyItem& b)
{
    const int byBytes = a.text.compare(b.text);
    if (byBytes == 0) {
        return 0;
    }
    if (a.descending != b.descending) {
        return a.descending ? 1 : -1;
    }
    const int sign = byBytes < 0 ? -1 : 1;
    return a.descending ? -sign : sign;
}
// Item by item; when one list is a proper prefix of the other, the shorter comes first.
int compareSortKeys(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace TF
