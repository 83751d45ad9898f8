#pragma once

#include "dataengine/tf/RecordOrder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TF {

class Record;

// The sort keys of a list of records for a sort by field values, written and read once: each
// record's sort key is written (Record::setSortKey) and its items are kept in one text buffer,
// so that comparing two records allocates nothing and parses nothing. An item is the value
// itself (followed by "[DESC]" for a descending key) unless the value holds a quote or an
// ampersand, the two characters the written key does not give back as they are; only then are
// the record's items parsed back from its written key (TF::parseSortKey), as they always were.
class FieldValueKeys {
public:
    // `keyText`: field keys joined by "," (SortRecords); null records get no items.
    FieldValueKeys(const std::vector<Record*>& records, const std::string& keyText);

    // The records at positions a and b of the list compared by their items, as
    // TF::compareSortKeys compares their parsed sort keys: <0, 0 or >0.
    int compare(std::size_t a, std::size_t b) const;

    // How many records' keys were parsed back from their written text.
    std::size_t countParsedKeys() const { return mParsedKeys; }

private:
    // Every item's text, one after the other.
    std::string mText;
    // The items, record by record; their texts point into mText once it is complete.
    std::vector<SortKeyItem> mItems;
    // The first item of each record in mItems, and one past the last record's items at the end.
    std::vector<std::uint32_t> mFirstItem;
    std::size_t mParsedKeys = 0;
};

}  // namespace TF
