#include "dataengine/tf/RecordSort.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordOrder.h"
#include "dataengine/util/StringUtils.h"

#include <algorithm>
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

// Sorts by a key computed once per record; equal keys fall back to the item id, null entries
// come first.
template <typename Key, typename MakeKey, typename CompareKeys>
static void sortByKey(std::vector<TF::Record*>& records, MakeKey makeKey, CompareKeys compareKeys)
{
    std::vector<std::pair<Key, TF::Record*>> keyed;
    keyed.reserve(records.size());
    for (TF::Record* record : records) {
        keyed.emplace_back(record != nullptr ? makeKey(*record) : Key(), record);
    }
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.second == nullptr || b.second == nullptr) {
            return a.second == nullptr && b.second != nullptr;
        }
        const int order = compareKeys(a.first, b.first);
        return order != 0 ? order < 0 : TF::Record::lessByNode(a.second, b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        records[i] = keyed[i].second;
    }
}

// A field value as one quoted sort-key item; quotes inside are doubled, so that splitting the
// key as a CSV line gives the value back in one item.
static void appendSortKeyItem(std::string& sortKey, const std::string& value, bool descending)
{
    if (!sortKey.empty()) {
        sortKey += ',';
    }
    sortKey += '"';
    for (const char c : value) {
        sortKey += c;
        if (c == '"') {
            sortKey += '"';
        }
    }
    if (descending) {
        sortKey += TF::kDescendingSuffix;
    }
    sortKey += '"';
}

static void writeSortKeys(const std::vector<TF::Record*>& records, const std::string& keyText)
{
    std::vector<SortKey> keys;
    for (const std::string& piece : SplitString(keyText, ",")) {
        SortKey key = ParseSortKey(piece);
        if (!key.name.empty()) {
            keys.push_back(std::move(key));
        }
    }
    std::vector<const TF::Field*> matches(keys.size());
    for (TF::Record* record : records) {
        if (record == nullptr) {
            continue;
        }
        // One walk per record serves every key: each takes the first field of its name, depth
        // first, and the walk ends once every key has its field.
        std::fill(matches.begin(), matches.end(), nullptr);
        std::size_t unmatched = keys.size();
        record->walkDescendants([&](TF::FieldBase& node) {
            const auto* field = dynamic_cast<const TF::Field*>(&node);
            if (field == nullptr) {
                return true;
            }
            for (std::size_t k = 0; k < keys.size(); ++k) {
                if (matches[k] == nullptr && field->getName() == keys[k].name) {
                    matches[k] = field;
                    --unmatched;
                }
            }
            return unmatched != 0;
        });
        std::string sortKey;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            static const std::string kNoValue;
            appendSortKeyItem(sortKey, matches[k] != nullptr ? matches[k]->getValue() : kNoValue,
                              keys[k].direction == kSortDescending);
        }
        record->setSortKey(sortKey);
    }
}

void SortRecords(std::vector<TF::Record*>& records, std::uint32_t mode, const std::string& keyText)
{
    switch (mode) {
    case kSortByFieldValues:
        writeSortKeys(records, keyText);
        sortByKey<std::vector<std::string>>(
            records, [](const TF::Record& r) { return TF::parseSortKey(r.getSortKey()); },
            TF::compareSortKeys);
        return;
    case kSortByItemId:
        std::sort(records.begin(), records.end(), TF::Record::lessByNode);
        return;
    case kSortBySortIndex:
        sortByKey<std::vector<std::int32_t>>(
            records, [](const TF::Record& r) { return TF::parseSortIndex(r.getSortIndex()); },
            TF::compareSortIndexes);
        return;
    case kSortByLayoutIndex:
        sortByKey<long>(
            records, [](const TF::Record& r) { return TF::parseLayoutIndex(r.getLayoutIndex()); },
            [](long a, long b) { return a < b ? -1 : (a > b ? 1 : 0); });
        return;
    default:
        return;  // kSortUnchanged and unknown modes keep the given order
    }
}
