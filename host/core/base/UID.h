#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <functional>
#include <ostream>

// The number of a persistent object within its database. UIDs are handed out by the database,
// counting up from 1, and are never reused; 0 (kInvalidUID) means "no object".
class UID {
public:
    constexpr UID() = default;
    constexpr explicit UID(uint32 value) : mValue(value) {}

    constexpr uint32 Get() const { return mValue; }
    constexpr bool IsValid() const { return mValue != 0; }

    friend constexpr bool operator==(UID a, UID b) { return a.mValue == b.mValue; }
    friend constexpr bool operator!=(UID a, UID b) { return a.mValue != b.mValue; }
    friend constexpr bool operator<(UID a, UID b) { return a.mValue < b.mValue; }

    friend std::ostream& operator<<(std::ostream& out, UID uid)
    {
        return out << "UID(" << uid.mValue << ")";
    }

private:
    uint32 mValue = 0;
};

constexpr UID kInvalidUID{0};

namespace std {
template <>
struct hash<UID> {
    std::size_t operator()(UID uid) const noexcept { return std::hash<uint32>()(uid.Get()); }
};
}  // namespace std
