#include "dataengine/tf/FieldValueKeys.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;

namespace {

// One record per value, each with the value in its field "k" (a record without the field for
// a null value).
struct ValueRecords {
    std::vector<std::unique_ptr<TF::Record>> owned;
    std::vector<TF::Record*> list;

    explicit ValueRecords(const std::vector<const char*>& values)
    {
        for (const char* value : values) {
            owned.push_back(treetest::record("R" + std::to_string(owned.size())));
            if (value != nullptr) {
                adopt(*owned.back(), field("k", "1", value));
            }
            list.push_back(owned.back().get());
        }
    }
};

// Plain values and values whose written item reads back otherwise than as written: quotes are
// doubled when written, and the split turns a quote placeholder (which starts with "&") into a
// quote ("a&dqut;b" reads back as "a\"b", before "a#").
const std::vector<const char*> kValues = {
    nullptr, "",      "1",   "10",  "9",        "a",       "B",      "x\"y",    "\"",
    "\"\"",  "\"a\"", "p,q", "a&b", "a&dqut;b", "&dqut;",  "[DESC]", "x[DESC]", "a\"",
    "\"a",   "a[",    "a!",  " ",   "\xC3\xA9", "p,\"q\"", "a&",     "&",       "a#",
};

}  // namespace

// Every pair of records compares as their written sort keys, parsed back and compared item by
// item, compare: for either direction and for two keys.
TEST(FieldValueKeys, CompareAsTheirWrittenSortKeysParsedBack)
{
    for (const char* keyText : {"k", "k[DESC]", "k,k[DESC]", "", "missing[DESC],k"}) {
        SCOPED_TRACE(keyText);
        ValueRecords records(kValues);
        const TF::FieldValueKeys keys(records.list, keyText);
        for (std::size_t a = 0; a < records.list.size(); ++a) {
            const std::vector<std::string> first = TF::parseSortKey(records.list[a]->getSortKey());
            for (std::size_t b = 0; b < records.list.size(); ++b) {
                const int expected =
                    TF::compareSortKeys(first, TF::parseSortKey(records.list[b]->getSortKey()));
                const int got = keys.compare(a, b);
                EXPECT_EQ(expected < 0, got < 0) << a << " " << b;
                EXPECT_EQ(expected > 0, got > 0) << a << " " << b;
            }
        }
    }
}

// The written keys are parsed back only for records whose values hold a quote or an ampersand:
// once each, however many comparisons follow; other records' items are their values.
TEST(FieldValueKeys, ParsesOnlyTheKeysThatDoNotReadBackAsWrittenOncePerRecord)
{
    struct Row {
        const char* name;
        std::vector<const char*> values;
        const char* keyText;
        std::size_t parsed;
    };
    const Row rows[] = {
        {"plain values", {"b", "a", nullptr, "", "c[DESC]"}, "k[DESC]", 0},
        {"a quote and an ampersand", {"b", "x\"y", "a&b", "a"}, "k", 2},
        {"no keys", {"x\"y"}, "", 0},
        {"the same record twice", {"\""}, "k,k", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ValueRecords records(row.values);
        const TF::FieldValueKeys keys(records.list, row.keyText);
        for (std::size_t a = 0; a < records.list.size(); ++a) {
            for (std::size_t b = 0; b < records.list.size(); ++b) {
                (void)keys.compare(a, b);
            }
        }
        EXPECT_EQ(keys.countParsedKeys(), row.parsed);
    }
}
