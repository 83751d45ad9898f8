#pragma once

#include <cstdint>
#include <string>

namespace XF {

// Kinds of message that an object records while it is built.
constexpr std::uint32_t kTraceInformation = 0;  // informs only
constexpr std::uint32_t kTraceInvalidAttribute = 1;
constexpr std::uint32_t kTraceInvalidChildNode = 2;
// Why the object refuses the child it refuses next (traced right before that refusal).
constexpr std::uint32_t kTraceRefusalCause = 3;

// One refusal recorded while a tree was built: which object refused what.
struct TracerMessage {
    std::string nodeName;  // tag name of the object that refused something
    std::uint32_t kind = 0;
    std::string text;  // "Invalid attribute:name=value", "Invalid child node:tag" or a cause
};

bool operator==(const TracerMessage& a, const TracerMessage& b);

}  // namespace XF
