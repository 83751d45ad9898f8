/*
 * Keeps factory records by implementation ID. The first record for each ID stays, and a different
 * record under a taken ID is noted as a problem.
 */
#include "host/core/objectmodel/ImplementationRegistry.h"

#include <sstream>

namespace host {

bool ImplementationRegistry::Add(const FactoryRecord& record)
{
    const auto [it, added] = mRecords.emplace(record.mImplementationID, &record);
    // Adding the same record again returns false without a problem; only a different record under
    // a taken ID is reported.
    if (!added && it->second != &record) {
        std::ostringstream message;
        message << "implementation registered twice: " << record.mImplementationID;
        mProblems.push_back(message.str());
    }
    return added;
}

void ImplementationRegistry::AddAll(const FactoryList& list)
{
    for (const FactoryRecord* record = list.First(); record; record = record->mNext) {
        Add(*record);
    }
}

const FactoryRecord* ImplementationRegistry::Find(ImplementationID id) const
{
    const auto it = mRecords.find(id);
    return it == mRecords.end() ? nullptr : it->second;
}

}  // namespace host
