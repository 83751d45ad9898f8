// The records of one selected key: found by the key, they are what the listed records hold of
// that key, under every filter.
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordFilter.h"
#include "dataengine/tf/RecordSet.h"
#include "tests/config/SessionDataTestSupport.h"

#include <string>
#include <vector>

namespace {

const char* const kShopXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n"
    "  <sale-items name=\"Shop\">\n"
    "    <sale-item item-id=\"R-2\" item-name=\"Stool\" format-ref=\"f\">\n"
    "      <property name=\"title\" value=\"Stool\"/>\n"
    "    </sale-item>\n"
    "    <sale-item item-id=\"R-1\" item-name=\"Lamp\" format-ref=\"f\">\n"
    "      <property name=\"title\" value=\"Lamp\"/>\n"
    "    </sale-item>\n"
    "  </sale-items>\n"
    "  <sale-items name=\"Other\">\n"
    "    <sale-item item-id=\"O-1\" item-name=\"Odd\" format-ref=\"f\"/>\n"
    "  </sale-items>\n"
    "</edition>\n";

std::vector<std::string> keysOf(const std::vector<TF::Record*>& records)
{
    std::vector<std::string> keys;
    for (const TF::Record* record : records) {
        keys.push_back(record != nullptr ? record->getName() : "(null)");
    }
    return keys;
}

// A filter of the state mask and, unless null, a condition on the title.
RecordFilter FilterOf(std::uint32_t stateMask, const char* titleIs)
{
    RecordFilter filter;
    filter.stateMask = stateMask;
    if (titleIs != nullptr) {
        filter.conditions[0].fieldIndex = 0;
        filter.conditions[0].path = TF::TXPATH("title");
        filter.conditions[0].value = titleIs;
    }
    return filter;
}

}  // namespace

// The session data read from the shop's edition, its set "Shop" selected.
class ShopSessionTest : public SessionDataTest {
protected:
    void SetUp() override
    {
        SessionDataTest::SetUp();
        put("shop.xml", kShopXml);
        mHost.Call([&] {
            mData->SetDataFile(PMString((folder() + "/shop.xml").c_str()));
            mData->SetFormatName(PMString("Shop"));
        });
    }
};

TEST_F(ShopSessionTest, OneSelectedKeyGivesWhatTheListedRecordsHoldOfIt)
{
    struct Case {
        const char* name;
        std::uint32_t stateMask;
        const char* titleIs;  // a condition on the title, none when null
        const char* key;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"listed", kStateMaskAll, nullptr, "R-1", {"R-1"}},
        {"another listed", kStateMaskAll, nullptr, "R-2", {"R-2"}},
        {"unknown key", kStateMaskAll, nullptr, "R-9", {}},
        {"key of another set", kStateMaskAll, nullptr, "O-1", {}},
        {"filtered out by a condition", kStateMaskAll, "Stool", "R-1", {}},
        {"kept by the condition", kStateMaskAll, "Stool", "R-2", {"R-2"}},
        {"filtered out by its state", kStateMaskEqual, nullptr, "R-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordFilter filter = FilterOf(c.stateMask, c.titleIs);
        std::vector<std::string> listed;
        mHost.Call([&] {
            mData->SetFilter(filter);
            mData->SetSelectedRecords({PMString(c.key)});
            for (const std::string& key : keysOf(mData->GetRecords())) {
                if (key == c.key) {
                    listed.push_back(key);
                }
            }
        });
        EXPECT_EQ(keysOf(mData->GetSelectedRecordObjects()), c.expected);
        EXPECT_EQ(listed, c.expected);
    }
}

// A record that only the document holds (the check's managed set has it, the data has not),
// selected alone, is found in the managed set, so the field list shows its fields.
TEST_F(SessionDataTest, OneSelectedKeyOnlyInTheDocumentGivesItsManagedRecord)
{
    const std::string managedSet = std::string(TF::kManagedRecordSetPrefix) + "Shop";
    put("shop.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n"
                    "  <sale-items name=\"Shop\">\n"
                    "    <sale-item item-id=\"R-1\" item-name=\"Lamp\" format-ref=\"f\"/>\n"
                    "  </sale-items>\n"
                    "  <sale-items name=\"" +
                        managedSet +
                        "\">\n"
                        "    <sale-item item-id=\"R-3\" item-name=\"Gone\" format-ref=\"f\">\n"
                        "      <property name=\"title\" value=\"Gone\"/>\n"
                        "    </sale-item>\n"
                        "  </sale-items>\n"
                        "</edition>\n");
    mHost.Call([&] {
        mData->SetDataFile(PMString((folder() + "/shop.xml").c_str()));
        mData->SetFormatName(PMString("Shop"));
        mData->SetSelectedRecords({PMString("R-3")});
    });
    const std::vector<TF::Record*> selected = mData->GetSelectedRecordObjects();
    ASSERT_EQ(keysOf(selected), std::vector<std::string>{"R-3"});
    std::vector<std::string> fields;
    for (const TF::FieldBase* field : selected.front()->getDescendants()) {
        fields.push_back(field->getName());
    }
    EXPECT_EQ(fields, std::vector<std::string>{"title"});
}

// The one record a panel of one record shows: GetSelectedRecordObjects's when it answers one,
// else none, whatever the selection holds besides keys that list nothing.
TEST_F(ShopSessionTest, TheSoleSelectedRecordIsTheOneListedRecordOfTheSelection)
{
    struct Case {
        const char* name;
        const char* titleIs;  // a condition on the title, none when null
        std::vector<const char*> keys;
        const char* expected;  // the key of the record, none when null
    };
    const Case cases[] = {
        {"nothing selected", nullptr, {}, nullptr},
        {"one listed", nullptr, {"R-1"}, "R-1"},
        {"two listed", nullptr, {"R-1", "R-2"}, nullptr},
        {"one key twice", nullptr, {"R-2", "R-2"}, "R-2"},
        {"an unknown key besides", nullptr, {"R-9", "R-1"}, "R-1"},
        {"a key of another set besides", nullptr, {"R-2", "O-1"}, "R-2"},
        {"the other filtered out", "Stool", {"R-1", "R-2"}, "R-2"},
        {"every one filtered out", "Stool", {"R-1"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordFilter filter = FilterOf(kStateMaskAll, c.titleIs);
        std::vector<PMString> keys;
        for (const char* key : c.keys) {
            keys.emplace_back(key);
        }
        mHost.Call([&] {
            mData->SetFilter(filter);
            mData->SetSelectedRecords(keys);
        });
        const TF::Record* sole = mHost.Call([&] { return mData->GetSoleSelectedRecord(); });
        EXPECT_EQ(sole != nullptr ? sole->getName() : "(none)",
                  c.expected != nullptr ? c.expected : "(none)");
        const std::vector<TF::Record*> all = mData->GetSelectedRecordObjects();
        EXPECT_EQ(sole, all.size() == 1 ? all.front() : nullptr);
    }
}
