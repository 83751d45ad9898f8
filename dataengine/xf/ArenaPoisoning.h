#pragma once

// Under the address sanitizer (gcc or clang), VL_ARENA_POISONED is defined and an arena marks the
// memory given back as unusable until it is handed out again, so that the sanitizer reports a use
// of an object after its delete even though the arena reuses its memory. Elsewhere the two marks
// cost nothing.
#if defined(__SANITIZE_ADDRESS__)
#define VL_ARENA_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VL_ARENA_POISONED 1
#endif
#endif

#ifdef VL_ARENA_POISONED
#include <sanitizer/asan_interface.h>
#define VL_POISON_ARENA_MEMORY(memory, bytes)   ASAN_POISON_MEMORY_REGION(memory, bytes)
#define VL_UNPOISON_ARENA_MEMORY(memory, bytes) ASAN_UNPOISON_MEMORY_REGION(memory, bytes)
#else
#define VL_POISON_ARENA_MEMORY(memory, bytes)   ((void)(memory), (void)(bytes))
#define VL_UNPOISON_ARENA_MEMORY(memory, bytes) ((void)(memory), (void)(bytes))
#endif
