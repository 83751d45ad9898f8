#pragma once

#include <cstdint>

// Which fields the report menu's difference marks cover, by the flag word the document
// difference check recorded for a field (bits 1 equal, 2 data only, 4 document only,
// 8 different). The colour of a mark is the flag word's colour index (DiffColorIndex.h).

// The two mark selections: the fields that differ, or every other field.
constexpr std::int32_t kMarkDifferingFields = 0;
constexpr std::int32_t kMarkAgreeingFields = 1;

// A difference: bit 8; or bits 1 and 4 together; or, without bit 1, bit 2 or bit 4.
bool IsMarkedAsDifference(std::uint32_t flags);
// Whether the selection marks a field of that flag word: selection 0 the differences, any
// other selection everything else.
bool IsMarkedBySelection(std::uint32_t flags, std::int32_t selection);
