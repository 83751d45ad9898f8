#pragma once

#include <cstdint>
#include <functional>
#include <string>

// For tests of readers that must refuse a huge file in bounded time and memory: a sparse file
// (a hole of any size, made at once, taking no room on the disk) and what a call cost.
namespace host {

constexpr std::uint64_t kFourGigabytes = std::uint64_t{4} << 30;

// Makes (or replaces) the file at `path` as `size` bytes of zeros, all one hole. False when
// the file system cannot.
[[nodiscard]] bool MakeSparseFile(const std::string& path, std::uint64_t size);

// The time a call took and how far it raised the process's peak resident memory.
struct ReadCost {
    double mSeconds = 0.0;
    std::uint64_t mPeakGrowthBytes = 0;
};

ReadCost MeasureReadCost(const std::function<void()>& read);

}  // namespace host
