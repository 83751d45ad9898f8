#pragma once

#include "host/core/base/K2Memory.h"

#include <cstddef>

// A marker that a handler makes on its stack and calls at points worth looking at while
// debugging; none of its operations does anything. It is no implementation: the host never
// sees it.
class VLDiagnosticHelper {
public:
    VLDiagnosticHelper() = default;
    VLDiagnosticHelper(const VLDiagnosticHelper&) = delete;
    VLDiagnosticHelper& operator=(const VLDiagnosticHelper&) = delete;
    virtual ~VLDiagnosticHelper() = default;

    virtual void Checkpoint() {}
    virtual void Enter() {}
    virtual void Leave() {}

    static void* operator new(std::size_t size) { return K2Memory::RTNew(size); }
    static void operator delete(void* memory) { K2Memory::RTDelete(memory); }
};
