#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace TF {
class Record;
}

// Sort modes of SortRecords.
constexpr std::uint32_t kSortByFieldValues = 0;  // by the values of the fields named in the keys
constexpr std::uint32_t kSortUnchanged = 1;      // as given (a listing in record-number order)
constexpr std::uint32_t kSortByItemId = 2;
constexpr std::uint32_t kSortBySortIndex = 3;
constexpr std::uint32_t kSortByLayoutIndex = 4;
// Any mode above kSortByLayoutIndex also leaves the list as given.
// kSortUnchanged as the signed order argument of DataManager::getRecords: records in data order.
constexpr std::int32_t kRecordsInDataOrder = static_cast<std::int32_t>(kSortUnchanged);

// Directions of a field key.
constexpr std::int32_t kSortAscending = 0;
constexpr std::int32_t kSortDescending = 1;

// One field key of a sort: the field name and the direction.
struct SortKey {
    std::string name;
    std::int32_t direction = kSortAscending;
};

bool operator==(const SortKey& a, const SortKey& b);
std::ostream& operator<<(std::ostream& out, const SortKey& key);

// Reads one key: a field name, alone or followed by a direction word in square brackets
// ("ASC" or "DESC", exactly; any other word sorts ascending). The name is not trimmed.
SortKey ParseSortKey(const std::string& text);

// Orders records in place by a sort mode (kSortXxx); modes kSortUnchanged and above
// kSortByLayoutIndex leave the list as it is. For kSortByFieldValues, `keyText` holds field keys
// joined by "," (pieces without a name are skipped) and every record's sort key is rewritten:
// one quoted item per key with the value of the record's first field of that name, depth first
// (empty when it has none), followed by "[DESC]" for a descending key. Each mode orders as the
// matching TF::Record comparison; the keys are read once per record, not per comparison. Null
// entries come first.
void SortRecords(std::vector<TF::Record*>& records, std::uint32_t mode, const std::string& keyText);

// The record SortRecords would put first (with the same side effects on the sort keys), found
// without sorting; null for an empty list. Of records that order as equal, the earliest given.
TF::Record* FirstRecordInOrder(const std::vector<TF::Record*>& records, std::uint32_t mode,
                               const std::string& keyText);
