#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <functional>
#include <ostream>

// A 32-bit ID of one ID space. Each space has its own type so that, for example, a class ID
// cannot be passed where an interface ID is expected; the same number may mean different things
// in different spaces. Zero is the "none" value of every space.
template <class Space>
class TypedID {
public:
    constexpr TypedID() = default;
    constexpr explicit TypedID(uint32 value) : mValue(value) {}

    constexpr uint32 Get() const { return mValue; }
    constexpr bool IsValid() const { return mValue != 0; }

    friend constexpr bool operator==(TypedID a, TypedID b) { return a.mValue == b.mValue; }
    friend constexpr bool operator!=(TypedID a, TypedID b) { return a.mValue != b.mValue; }
    friend constexpr bool operator<(TypedID a, TypedID b) { return a.mValue < b.mValue; }

    friend std::ostream& operator<<(std::ostream& out, TypedID id)
    {
        const auto flags = out.flags();
        out << Space::kName << "(0x" << std::hex << id.mValue << ")";
        out.flags(flags);
        return out;
    }

private:
    uint32 mValue = 0;
};

namespace std {
template <class Space>
struct hash<TypedID<Space>> {
    std::size_t operator()(TypedID<Space> id) const noexcept
    {
        return std::hash<uint32>()(id.Get());
    }
};
}  // namespace std

struct ClassIDSpace {
    static constexpr const char* kName = "ClassID";
};
struct InterfaceIDSpace {
    static constexpr const char* kName = "PMIID";
};
struct ImplementationIDSpace {
    static constexpr const char* kName = "ImplementationID";
};
struct ActionIDSpace {
    static constexpr const char* kName = "ActionID";
};
struct WidgetIDSpace {
    static constexpr const char* kName = "WidgetID";
};
struct ServiceIDSpace {
    static constexpr const char* kName = "ServiceID";
};
struct RsrcIDSpace {
    static constexpr const char* kName = "RsrcID";
};
struct PluginIDSpace {
    static constexpr const char* kName = "PluginID";
};

// Boss classes, and the messages of broadcasts (a change is named by a class ID).
using ClassID = TypedID<ClassIDSpace>;
// Interfaces, and the protocols of broadcasts.
using PMIID = TypedID<InterfaceIDSpace>;
using ImplementationID = TypedID<ImplementationIDSpace>;
using ActionID = TypedID<ActionIDSpace>;
using WidgetID = TypedID<WidgetIDSpace>;
using ServiceID = TypedID<ServiceIDSpace>;
using RsrcID = TypedID<RsrcIDSpace>;
using PluginID = TypedID<PluginIDSpace>;

constexpr ClassID kInvalidClass{0};
constexpr PMIID kInvalidInterfaceID{0};
constexpr ImplementationID kInvalidImpl{0};
