/*
 * Files elements by record key, then by code, and merges the page items of all records into one
 * list in key order.
 */
#include "binding/groups/vlDataFieldsRcSet.h"

#include "host/core/strings/StringUtils.h"

vlDataFieldsRcSet::~vlDataFieldsRcSet()
{
    Clear();
}

void vlDataFieldsRcSet::Add(const VL::DataFieldElement& element)
{
    const std::string key = StringUtils::ConvertWideStringToUTF8(element.GetRecordKey());
    // For a new key, operator[] inserts an empty pointer, which is filled just below.
    std::unique_ptr<vlDataFieldsRC>& record = mRecords[key];
    if (!record) {
        record = std::make_unique<vlDataFieldsRC>(key);
    }
    record->AddElement(element);
}

vlDataFieldsRC* vlDataFieldsRcSet::Find(const std::string& key) const
{
    auto found = mRecords.find(key);
    return found != mRecords.end() ? found->second.get() : nullptr;
}

void vlDataFieldsRcSet::GetItemUIDs(UIDList& out) const
{
    out.Clear();
    for (const auto& entry : mRecords) {
        UIDList items;
        entry.second->GetItemUIDs(items);
        // A record with no items is skipped, so an empty out can still take its database from a
        // later record.
        if (items.IsEmpty()) {
            continue;
        }
        if (out.IsEmpty()) {
            out = items;
        } else {
            // Appending does not remove duplicates, so an item shared by two records appears
            // twice.
            out.Append(items);
        }
    }
}

void vlDataFieldsRcSet::Clear()
{
    mRecords.clear();
}
