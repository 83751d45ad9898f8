/*
 * Takes the active host's write outcomes and counts each unwritten path once, in a set.
 */
#include "runner/OutputTally.h"

#include "host/core/files/HostEnvironment.h"

#include <utility>

namespace vlhost {

std::vector<host::WriteOutcome> OutputTally::TakeNewOutcomes()
{
    host::HostEnvironment* environment = host::HostEnvironment::FindActive();
    // With no running host, nothing is taken and nothing is counted.
    if (environment == nullptr) {
        return {};
    }
    std::vector<host::WriteOutcome> outcomes = environment->GetWriteOutcomes().Take();
    for (const host::WriteOutcome& outcome : outcomes) {
        if (outcome.mKind == host::WriteOutcomeKind::kNotWritten) {
            // A path already in the set is not counted again.
            mFailedFiles.insert(outcome.mPath);
        }
    }
    return outcomes;
}

}  // namespace vlhost
