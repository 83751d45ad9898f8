/*
 * Forwards host allocations to the global operator new and delete.
 */
#include "host/core/base/K2Memory.h"

#include <new>

namespace K2Memory {

void* RTNew(std::size_t size)
{
    return ::operator new(size);
}

void RTDelete(void* memory)
{
    ::operator delete(memory);
}

}  // namespace K2Memory
