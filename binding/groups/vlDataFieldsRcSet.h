#pragma once

#include "binding/groups/vlDataFieldsRC.h"

#include <map>
#include <memory>
#include <string>

// Record groups filed by record key (UTF-8, byte order): the data-field elements of a document
// by record, then by code. Entries only go with Clear.
class vlDataFieldsRcSet {
public:
    vlDataFieldsRcSet() = default;
    vlDataFieldsRcSet(const vlDataFieldsRcSet&) = delete;
    vlDataFieldsRcSet& operator=(const vlDataFieldsRcSet&) = delete;
    virtual ~vlDataFieldsRcSet();

    // Files the element under its record key (an empty key like any other), then its code.
    void Add(const VL::DataFieldElement& element);
    // The record group of a key; null when there is none.
    vlDataFieldsRC* Find(const std::string& key) const;
    bool IsEmpty() const { return mRecords.empty(); }

    // `out` is cleared, then takes the page items of each record in key order, each once
    // within its record: an item that shows two records is listed twice.
    void GetItemUIDs(UIDList& out) const;
    // Deletes every record group.
    void Clear();

private:
    std::map<std::string, std::unique_ptr<vlDataFieldsRC>> mRecords;
};
