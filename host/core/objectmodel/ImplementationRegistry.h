#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/FactoryRecord.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace host {

// Every implementation the host can create, by implementation ID, fed with the factory records
// of the host and of each registered plug-in. The records are borrowed from their libraries,
// which stay loaded while the registry lives. A second record with an ID already known is
// refused and reported; the first one stays.
class ImplementationRegistry {
public:
    // Adds one record; false (with a problem noted) when its ID is taken.
    bool Add(const FactoryRecord& record);
    // Adds every record of a list.
    void AddAll(const FactoryList& list);

    const FactoryRecord* Find(ImplementationID id) const;
    std::size_t Size() const { return mRecords.size(); }

    // Messages about refused records, in the order they happened.
    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::unordered_map<ImplementationID, const FactoryRecord*> mRecords;
    std::vector<std::string> mProblems;
};

}  // namespace host
