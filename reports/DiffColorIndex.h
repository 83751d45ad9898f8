#pragma once

#include <cstdint>

// Colour indexes of a document-check flag word (bits 1 equal, 2 data only, 4 document only,
// 8 different), as the difference marks and the Excel difference report colour an object.
constexpr std::int32_t kDiffColorEqual = 0;
constexpr std::int32_t kDiffColorDataOnly = 1;
constexpr std::int32_t kDiffColorDocumentOnly = 2;
constexpr std::int32_t kDiffColorDifferent = 3;

// Different for 8, or 1 with 4; else equal for 1; else document only for 4; else data only for
// 2; else equal (no bit at all).
std::int32_t GetDiffColorIndex(std::uint32_t flags);
