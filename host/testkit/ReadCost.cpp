/*
 * Counts what a call costs, in bytes read and in growth of peak resident memory, and makes sparse
 * files for such tests.
 */
#include "host/testkit/ReadCost.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace host {

bool MakeSparseFile(const std::string& path, std::uint64_t size)
{
    // O_TRUNC empties an existing file, so the ftruncate that follows extends it as one hole of
    // `size` zero bytes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return false;
    }
    const bool sized = ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
    // The descriptor is closed whether or not the size was set, and both steps must succeed for
    // true.
    return ::close(descriptor) == 0 && sized;
}

// The peak resident memory of this process so far, in bytes.
static std::uint64_t peakResidentBytes()
{
    struct rusage usage {};
    (void)::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is counted in kilobytes, hence the factor of 1024.
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

ReadCost MeasureReadCost(const std::function<void()>& read)
{
    const std::uint64_t peakBefore = peakResidentBytes();
    const std::optional<std::uint64_t> readBefore = BytesReadByProcess();
    read();
    ReadCost cost;
    cost.mBytesRead = BytesReadBetween(readBefore, BytesReadByProcess());
    const std::uint64_t peakAfter = peakResidentBytes();
    // The peak is a high-water mark: a call that stays below an earlier peak shows a growth of 0.
    cost.mPeakGrowthBytes = peakAfter > peakBefore ? peakAfter - peakBefore : 0;
    return cost;
}

std::uint64_t BytesReadBetween(std::optional<std::uint64_t> before,
                               std::optional<std::uint64_t> after)
{
    if (!before || !after) {
        ADD_FAILURE() << "the bytes read cannot be counted: /proc/PID/io cannot be read";
        return std::numeric_limits<std::uint64_t>::max();
    }
    return *after > *before ? *after - *before : 0;
}

}  // namespace host
