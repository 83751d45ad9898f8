/*
 * Builds the one-line run summary from the run's counts and elapsed time, naming each count in
 * singular or plural and adding failed outputs only when some failed.
 */
#include "runner/ScriptRunSummary.h"

#include <cstdio>

namespace vlhost {

std::string DescribeRun(bool stopped, std::size_t stoppedAt, std::size_t linesRun,
                        int32 documentsSaved, std::size_t filesWritten, std::size_t failedOutputs,
                        double seconds)
{
    char time[32];
    // Two decimals: 1.234 seconds prints as "1.23 s".
    std::snprintf(time, sizeof time, "%.2f s", seconds);
    // Only a count of exactly 1 takes the singular, so 0 reads "0 lines run".
    const auto counted = [](std::size_t count, const char* one, const char* many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    return (!stopped ? std::string("done: ")
                     : "stopped at line " + std::to_string(stoppedAt) + ": ") +
           counted(linesRun, "line run", "lines run") + ", " +
           counted(static_cast<std::size_t>(documentsSaved), "document saved", "documents saved") +
           ", " + counted(filesWritten, "file written", "files written") + ", " +
           (failedOutputs > 0 ? counted(failedOutputs, "output failed", "outputs failed") + ", "
                              : std::string()) +
           time;
}

}  // namespace vlhost
