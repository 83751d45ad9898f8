#pragma once

#include <cstdint>

// Scalar types of the host API. bool16 is the host's 16-bit boolean (kTrue/kFalse); ErrorCode
// is 0 for success and any other value for a failure (1 unless a host code says otherwise).
using bool16 = std::int16_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using uchar = std::uint8_t;
using PMReal = double;
using ErrorCode = std::int32_t;
using ItemCount = std::uint32_t;
using OSErr = std::int16_t;

constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;
