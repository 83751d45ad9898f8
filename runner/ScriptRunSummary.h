#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <string>

namespace vlhost {

// The run's last line: how far it got, what it saved and wrote, and how long it took ("done: N
// lines run, ..." or "stopped at line N: ..."; failed outputs named only when there are some).
std::string DescribeRun(bool stopped, std::size_t stoppedAt, std::size_t linesRun,
                        int32 documentsSaved, std::size_t filesWritten, std::size_t failedOutputs,
                        double seconds);

}  // namespace vlhost
