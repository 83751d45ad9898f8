#include "dataengine/xf/LargeTable.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define VL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VL_LEAK_CHECKED 1
#endif
#endif
#ifdef VL_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace XF {

// Tables from this size on are given whole huge pages. A smaller one comes from the heap: in a huge
// page of its own it would leave most of the page unused, which for the handful of tables of a
// tree adds megabytes to a small tree's memory.
static constexpr std::size_t kLargeTable = kHugePageSize;

static std::size_t roundedToHugePages(std::size_t bytes)
{
    return (bytes + kHugePageSize - 1) & ~(kHugePageSize - 1);
}

void* mapHugePages(std::size_t bytes)
{
    // A huge page more than asked for, so that an aligned range lies inside; the rest goes back.
    const std::size_t span = bytes + kHugePageSize;
    if (span < bytes) {
        throw std::bad_alloc();
    }
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
    if (aligned > start) {
        (void)munmap(mapped, aligned - start);
    }
    const std::uintptr_t end = aligned + bytes;
    if (start + span > end) {
        (void)munmap(reinterpret_cast<void*>(end), start + span - end);
    }
    auto* memory = reinterpret_cast<void*>(aligned);
    // Only a request: without huge pages the memory works as well.
    (void)madvise(memory, bytes, MADV_HUGEPAGE);
#ifdef VL_LEAK_CHECKED
    // The leak checker looks for pointers in the heap only: the texts and nodes that this memory
    // refers to would look lost without it.
    __lsan_register_root_region(memory, bytes);
#endif
    return memory;
}

void unmapHugePages(void* memory, std::size_t bytes)
{
    if (memory != nullptr) {
#ifdef VL_LEAK_CHECKED
        __lsan_unregister_root_region(memory, bytes);
#endif
        (void)munmap(memory, bytes);
    }
}

namespace {

// The ranges keepSpareHugePages kept, the last kept at the back.
struct SpareHugePages {
    std::mutex mutex;
    std::vector<std::pair<void*, std::size_t>> ranges;
    std::size_t bytes = 0;
};

SpareHugePages& spareHugePages()
{
    // Left to the end of the process: arenas may go in other static objects' destructors.
    static SpareHugePages* const sSpare = new SpareHugePages();
    return *sSpare;
}

}  // namespace

void keepSpareHugePages(void* memory, std::size_t bytes)
{
    if (memory == nullptr) {
        return;
    }
    SpareHugePages& spare = spareHugePages();
    {
        const std::lock_guard<std::mutex> lock(spare.mutex);
        if (bytes <= kMostSpareHugePageBytes - spare.bytes) {
            if (spare.ranges.size() == spare.ranges.capacity()) {
                spare.ranges.reserve(std::max<std::size_t>(16, spare.ranges.capacity() * 2));
            }
#ifdef VL_LEAK_CHECKED
            // Stale pointers in kept memory must not keep anything alive for the leak checker.
            __lsan_unregister_root_region(memory, bytes);
#endif
            // The system may take the pages back (they then read as zeros) instead of swapping.
            (void)madvise(memory, bytes, MADV_FREE);
            spare.ranges.emplace_back(memory, bytes);
            spare.bytes += bytes;
            return;
        }
    }
    unmapHugePages(memory, bytes);
}

void* takeSpareHugePages(std::size_t bytes)
{
    SpareHugePages& spare = spareHugePages();
    const std::lock_guard<std::mutex> lock(spare.mutex);
    for (auto range = spare.ranges.rbegin(); range != spare.ranges.rend(); ++range) {
        if (range->second == bytes) {
            void* const memory = range->first;
            spare.ranges.erase(std::next(range).base());
            spare.bytes -= bytes;
#ifdef VL_LEAK_CHECKED
            __lsan_register_root_region(memory, bytes);
#endif
            return memory;
        }
    }
    return nullptr;
}

void releaseSpareHugePages()
{
    std::vector<std::pair<void*, std::size_t>> ranges;
    {
        SpareHugePages& spare = spareHugePages();
        const std::lock_guard<std::mutex> lock(spare.mutex);
        ranges.swap(spare.ranges);
        spare.bytes = 0;
    }
    for (const auto& range : ranges) {
        (void)munmap(range.first, range.second);
    }
}

std::size_t getSpareHugePageBytes()
{
    SpareHugePages& spare = spareHugePages();
    const std::lock_guard<std::mutex> lock(spare.mutex);
    return spare.bytes;
}

void* allocateTableMemory(std::size_t bytes)
{
    if (bytes < kLargeTable) {
        return ::operator new(bytes);
    }
    const std::size_t rounded = roundedToHugePages(bytes);
    if (rounded < bytes) {
        throw std::bad_alloc();
    }
    return mapHugePages(rounded);
}

void freeTableMemory(void* memory, std::size_t bytes)
{
    if (memory == nullptr) {
        return;
    }
    if (bytes < kLargeTable) {
        ::operator delete(memory);
        return;
    }
    unmapHugePages(memory, roundedToHugePages(bytes));
}

}  // namespace XF
