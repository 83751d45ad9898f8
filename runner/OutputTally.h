#pragma once

#include "host/core/files/WriteOutcomes.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace vlhost {

// The failed outputs of a run, as its summary counts them: each file the host's writers noted
// as not written (host::WriteOutcomes), once however often it failed and whatever the message
// said of it, and each output step not done that failed no file. The outcomes are read from the
// running host's record, which each read empties, so a host started again starts afresh.
class OutputTally {
public:
    // The outcomes the host noted since the last call, in order; each file not written among
    // them counted.
    std::vector<host::WriteOutcome> TakeNewOutcomes();
    // An output step that was not done (an output package) without any file failing.
    void CountFailedStep() { ++mFailedSteps; }
    std::size_t CountFailed() const { return mFailedFiles.size() + mFailedSteps; }

private:
    std::set<std::string> mFailedFiles;
    std::size_t mFailedSteps = 0;
};

}  // namespace vlhost
