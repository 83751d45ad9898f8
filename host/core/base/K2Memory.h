#pragma once

#include <cstddef>

// The host allocator. Implementations are allocated and freed through it (CPMUnknown routes
// its operator new and delete here); it has the semantics of ::operator new and delete, so
// freeing null does nothing.
namespace K2Memory {

void* RTNew(std::size_t size);
void RTDelete(void* memory);

}  // namespace K2Memory
