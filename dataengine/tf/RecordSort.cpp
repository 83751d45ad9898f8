/*
 * Orders lists of record pointers by one sort mode. withOrder builds the mode's comparison on
 * positions in the given list, reading each record's key once beforehand, and passes it to a
 * callback while those keys are alive. SortRecords sorts a list of positions with it and rebuilds
 * the records from them; FirstRecordInOrder scans for the least position instead. KeyedOrder adds
 * the rules the keyed modes share: null records first, then the key, then the item id.
 */
#include "dataengine/tf/RecordSort.h"

#include "dataengine/tf/FieldValueKeys.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordOrder.h"

#include <algorithm>
#include <numeric>
#include <utility>

bool operator==(const SortKey& a, const SortKey& b)
{
    return a.name == b.name && a.direction == b.direction;
}

std::ostream& operator<<(std::ostream& out, const SortKey& key)
{
    return out << "SortKey(\"" << key.name << "\", "
               << (key.direction == kSortDescending ? "DESC" : "ASC") << ")";
}

SortKey ParseSortKey(const std::string& text)
{
    SortKey key;
    // "price[DESC]" gives the name "price" and descending; a text without "[" is all name;
    // anything after "]" is ignored.
    const std::size_t open = text.find('[');
    if (open == std::string::npos) {
        key.name = text;
        return key;
    }
    key.name = text.substr(0, open);
    const std::size_t close = text.find(']', open + 1);
    const std::string word =
        text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (word == "DESC") {
        key.direction = kSortDescending;
    }
    return key;
}

namespace {

// Compares records by a key read once per record, then by item id; null entries come first.
// Positions are those of the list the keys were read from. It borrows the records and the keys
// (a sort copies its ordering).
template <typename Keys, typename CompareKeys>
class KeyedOrder {
public:
    KeyedOrder(const std::vector<TF::Record*>& records, const Keys& keys, CompareKeys compareKeys)
        : mRecords(records), mKeys(keys), mCompareKeys(compareKeys)
    {}

    bool operator()(std::uint32_t a, std::uint32_t b) const
    {
        const TF::Record* first = mRecords[a];
        const TF::Record* second = mRecords[b];
        // A null record comes before a non-null one and two nulls are equivalent, which keeps the
        // ordering strict weak without reading any key.
        if (first == nullptr || second == nullptr) {
            return first == nullptr && second != nullptr;
        }
        const int order = mCompareKeys(mKeys, a, b);
        // Equal keys fall back to the item id, so records with equal keys still get a fixed order.
        return order != 0 ? order < 0 : TF::Record::lessByNode(first, second);
    }

private:
    // These are references only: the records and keys must outlive every use of the ordering,
    // which withOrder ensures by calling use inside the scope of the keys.
    const std::vector<TF::Record*>& mRecords;
    const Keys& mKeys;
    CompareKeys mCompareKeys;
};

template <typename Keys, typename CompareKeys>
KeyedOrder<Keys, CompareKeys> makeKeyedOrder(const std::vector<TF::Record*>& records,
                                             const Keys& keys, CompareKeys compareKeys)
{
    return KeyedOrder<Keys, CompareKeys>(records, keys, compareKeys);
}

// One key per record (none for a null one), read by `read`.
template <typename Key, typename Read>
std::vector<Key> readKeys(const std::vector<TF::Record*>& records, Read read)
{
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (const TF::Record* record : records) {
        keys.push_back(record != nullptr ? read(*record) : Key());
    }
    return keys;
}

// Calls `use` with the ordering of the mode on the positions of the records (a strict weak
// ordering of std::uint32_t positions); returns false without calling it for the modes that
// keep the given order.
template <typename Use>
bool withOrder(const std::vector<TF::Record*>& records, std::uint32_t mode,
               const std::string& keyText, Use use)
{
    switch (mode) {
    case kSortByFieldValues: {
        // The keys of all records are built from keyText here, once, before any comparison.
        const TF::FieldValueKeys keys(records, keyText);
        use(makeKeyedOrder(records, keys,
                           [](const TF::FieldValueKeys& all, std::uint32_t a, std::uint32_t b) {
                               return all.compare(a, b);
                           }));
        return true;
    }
    case kSortByItemId:
        use([&records](std::uint32_t a, std::uint32_t b) {
            return TF::Record::lessByNode(records[a], records[b]);
        });
        return true;
    case kSortBySortIndex: {
        const auto keys = readKeys<std::vector<std::int32_t>>(
            records, [](const TF::Record& r) { return TF::parseSortIndex(r.getSortIndex()); });
        use(makeKeyedOrder(records, keys,
                           [](const std::vector<std::vector<std::int32_t>>& all, std::uint32_t a,
                              std::uint32_t b) { return TF::compareSortIndexes(all[a], all[b]); }));
        return true;
    }
    case kSortByLayoutIndex: {
        const auto keys = readKeys<long>(
            records, [](const TF::Record& r) { return TF::parseLayoutIndex(r.getLayoutIndex()); });
        use(makeKeyedOrder(records, keys,
                           [](const std::vector<long>& all, std::uint32_t a, std::uint32_t b) {
                               // A three-way compare without subtraction; records lacking a
                               // positive layout index share kNoLayoutIndex and so fall back to
                               // item id order.
                               return all[a] < all[b] ? -1 : (all[a] > all[b] ? 1 : 0);
                           }));
        return true;
    }
    default:
        return false;  // kSortUnchanged and unknown modes keep the given order
    }
}

}  // namespace

void SortRecords(std::vector<TF::Record*>& records, std::uint32_t mode, const std::string& keyText)
{
    std::vector<std::uint32_t> positions(records.size());
    // Sorting positions 0..n-1 rather than the records keeps each key lined up with its record's
    // index during the sort.
    std::iota(positions.begin(), positions.end(), 0U);
    const bool ordered = withOrder(records, mode, keyText, [&](const auto& less) {
        std::sort(positions.begin(), positions.end(), less);
    });
    // For unchanged or unknown modes the list is left as it was given.
    if (!ordered) {
        return;
    }
    std::vector<TF::Record*> sorted;
    sorted.reserve(records.size());
    for (const std::uint32_t position : positions) {
        sorted.push_back(records[position]);
    }
    records = std::move(sorted);
}

TF::Record* FirstRecordInOrder(const std::vector<TF::Record*>& records, std::uint32_t mode,
                               const std::string& keyText)
{
    if (records.empty()) {
        return nullptr;
    }
    // This stays 0 when withOrder does not call back, so the unchanged modes answer the first
    // record given.
    std::uint32_t first = 0;
    (void)withOrder(records, mode, keyText, [&](const auto& less) {
        for (std::uint32_t position = 1; position < records.size(); ++position) {
            // Only a strictly lesser record replaces the current one, so among equals the earliest
            // given stays.
            if (less(position, first)) {
                first = position;
            }
        }
    });
    return records[first];
}
