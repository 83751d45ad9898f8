#pragma once

#include "host/testkit/BytesReadByProcess.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// For tests of readers that must refuse a huge file without reading it, in bounded memory: a
// sparse file (a hole of any size, made at once, taking no room on the disk) and what a call
// cost, counted (bytes read, memory), never timed.
namespace host {

constexpr std::uint64_t kFourGigabytes = std::uint64_t{4} << 30;
// What a refusal by size may read: a header, a log line, never the file.
constexpr std::uint64_t kReadAtMostForARefusal = std::uint64_t{1} << 20;

// Makes (or replaces) the file at `path` as `size` bytes of zeros, all one hole. False when
// the file system cannot.
[[nodiscard]] bool MakeSparseFile(const std::string& path, std::uint64_t size);

// The bytes this process read during a call and how far the call raised its peak resident
// memory.
struct ReadCost {
    std::uint64_t mBytesRead = 0;
    std::uint64_t mPeakGrowthBytes = 0;
};

// Fails the running test when the bytes read cannot be counted: a check of how little a call
// read never passes on a count that was not taken.
ReadCost MeasureReadCost(const std::function<void()>& read);

// The bytes read between two counts (BytesReadByProcess). A count that was not taken fails the
// running test and answers the largest count, so that no "read at most" check passes on it.
std::uint64_t BytesReadBetween(std::optional<std::uint64_t> before,
                               std::optional<std::uint64_t> after);

}  // namespace host
