#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace XF {

// Whether a kept name is `name`. The names of a tree's nodes mostly share their length and first
// letters ("field1", "field2"), so the last byte is compared before the rest, and a name of one
// byte needs no further call.
inline bool isSameName(const std::string& kept, std::string_view name)
{
    const std::size_t size = name.size();
    if (kept.size() != size) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    return kept.back() == name.back() &&
           (size == 1 || std::memcmp(kept.data(), name.data(), size - 1) == 0);
}

}  // namespace XF
