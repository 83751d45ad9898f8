#include "dataengine/tf/FieldValueKeys.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/util/StringUtils.h"

#include <algorithm>
#include <string_view>

namespace TF {

namespace {

// The field keys of a key text: pieces without a name are skipped.
std::vector<SortKey> readFieldKeys(const std::string& keyText)
{
    std::vector<SortKey> keys;
    for (const std::string& piece : SplitString(keyText, ",")) {
        SortKey key = ParseSortKey(piece);
        if (!key.name.empty()) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

// Each key's field in the record: the first field of its name, depth first; null when it has
// none. One walk serves every key and ends once every key has its field.
void findKeyFields(const Record& record, const std::vector<SortKey>& keys,
                   std::vector<const Field*>& matches)
{
    std::fill(matches.begin(), matches.end(), nullptr);
    std::size_t unmatched = keys.size();
    if (unmatched == 0) {
        return;
    }
    record.walkDescendants([&](FieldBase& node) {
        if (node.getKindTag() != kKindTagField) {
            return true;
        }
        const auto& field = static_cast<const Field&>(node);
        const std::string& name = field.getName();
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (matches[k] == nullptr && name == keys[k].name) {
                matches[k] = &field;
                --unmatched;
            }
        }
        return unmatched != 0;
    });
}

// A field value as one quoted sort-key item; quotes inside are doubled, so that splitting the
// key as a CSV line gives the value back in one item.
void appendSortKeyItem(std::string& sortKey, const std::string& value, bool descending)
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
        sortKey += kDescendingSuffix;
    }
    sortKey += '"';
}

// Whether splitting the written item gives the value back as it is: it holds no quote (doubled
// when written) and no ampersand (a quote placeholder of the split starts with one).
bool readsBackAsWritten(const std::string& value)
{
    return value.find_first_of("\"&") == std::string::npos;
}

}  // namespace

FieldValueKeys::FieldValueKeys(const std::vector<Record*>& records, const std::string& keyText)
{
    const std::vector<SortKey> keys = readFieldKeys(keyText);
    std::vector<const Field*> matches(keys.size());
    // Item texts as offsets into mText while it grows; views once it is complete.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    spans.reserve(records.size() * keys.size());
    mFirstItem.reserve(records.size() + 1);
    static const std::string kNoValue;
    std::vector<const std::string*> values(keys.size());
    std::string sortKey;
    const auto addItem = [&](std::string_view text, bool descending) {
        const std::size_t start = mText.size();
        mText.append(text);
        if (descending) {
            mText += kDescendingSuffix;
        }
        spans.emplace_back(start, mText.size() - start);
    };
    for (Record* record : records) {
        mFirstItem.push_back(static_cast<std::uint32_t>(spans.size()));
        if (record == nullptr) {
            continue;
        }
        findKeyFields(*record, keys, matches);
        sortKey.clear();
        bool asWritten = true;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            values[k] = matches[k] != nullptr ? &matches[k]->getValue() : &kNoValue;
            appendSortKeyItem(sortKey, *values[k], keys[k].direction == kSortDescending);
            asWritten = asWritten && readsBackAsWritten(*values[k]);
        }
        record->setSortKey(sortKey);
        if (asWritten) {
            for (std::size_t k = 0; k < keys.size(); ++k) {
                addItem(*values[k], keys[k].direction == kSortDescending);
            }
        } else {
            ++mParsedKeys;
            for (const std::string& item : parseSortKey(sortKey)) {
                addItem(item, false);
            }
        }
    }
    mFirstItem.push_back(static_cast<std::uint32_t>(spans.size()));
    mItems.reserve(spans.size());
    const std::string_view text(mText);
    for (const auto& [start, length] : spans) {
        mItems.push_back(readSortKeyItem(text.substr(start, length)));
    }
}

int FieldValueKeys::compare(std::size_t a, std::size_t b) const
{
    const std::uint32_t aFirst = mFirstItem[a];
    const std::uint32_t aCount = mFirstItem[a + 1] - aFirst;
    const std::uint32_t bFirst = mFirstItem[b];
    const std::uint32_t bCount = mFirstItem[b + 1] - bFirst;
    const std::uint32_t common = std::min(aCount, bCount);
    for (std::uint32_t i = 0; i < common; ++i) {
        const int byItem = compareSortKeyItems(mItems[aFirst + i], mItems[bFirst + i]);
        if (byItem != 0) {
            return byItem;
        }
    }
    if (aCount == bCount) {
        return 0;
    }
    return aCount < bCount ? -1 : 1;
}

}  // namespace TF
