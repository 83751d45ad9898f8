#pragma once

#include <cstddef>
#include <vector>

namespace XF {

// The size of a huge page, the unit of mapHugePages.
constexpr std::size_t kHugePageSize = std::size_t(1) << 21;

// `bytes` (a multiple of kHugePageSize) of zeroed memory aligned to kHugePageSize, mapped from the
// system apart from the heap and asked for in huge pages; std::bad_alloc when there is none.
// unmapHugePages gives it back to the system at once (all of what one call mapped). Large memory
// given back through the heap would cost the heap's own bookkeeping and a trim of its top page by
// page. Under the address sanitizer, the leak checker searches the memory for pointers, as it
// searches the heap.
void* mapHugePages(std::size_t bytes);
void unmapHugePages(void* memory, std::size_t bytes);

// Memory of mapHugePages that its user is done with, kept for the next user that asks for the
// same size instead of given back: a tree loaded again (or the next tree of the same size) then
// reuses pages the system has already handed over, where mapping fresh ones costs a fault and the
// zeroing of every page (on a virtual machine, the larger part of a load). Kept memory is marked
// free for the system, which takes it back when it runs short; what would make the kept total
// exceed kMostSpareHugePageBytes is unmapped at once. Safe from any thread.
constexpr std::size_t kMostSpareHugePageBytes = std::size_t(512) << 20;
void keepSpareHugePages(void* memory, std::size_t bytes);
// Kept memory of exactly `bytes` (the last kept first), or null when there is none. Unlike
// mapHugePages, its content is undefined: what the previous user left, or zeros.
void* takeSpareHugePages(std::size_t bytes);
// Gives every kept range back to the system.
void releaseSpareHugePages();
// The bytes kept now.
std::size_t getSpareHugePageBytes();

// Memory for a large table (an index or a list of a whole tree): from a size on, huge pages (see
// mapHugePages), so that a table of millions of entries costs a few page faults instead of
// thousands of them, which matters most on the first use of the memory (and on virtual machines,
// where each fault of a small page is expensive). Small tables come from the heap as usual.
// freeTableMemory takes the size that allocateTableMemory was given.
void* allocateTableMemory(std::size_t bytes);
void freeTableMemory(void* memory, std::size_t bytes);

// The allocator of such tables, for the standard containers.
template <typename T>
class LargeTableAllocator {
public:
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U>
    LargeTableAllocator(const LargeTableAllocator<U>& /*other*/)
    {}

    T* allocate(std::size_t count)
    {
        return static_cast<T*>(allocateTableMemory(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) { freeTableMemory(memory, count * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeTableAllocator<U>& /*other*/) const
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeTableAllocator<U>& /*other*/) const
    {
        return false;
    }
};

// A vector whose storage is such a table.
template <typename T>
using LargeTable = std::vector<T, LargeTableAllocator<T>>;

}  // namespace XF
