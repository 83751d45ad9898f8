#pragma once

#include "dataengine/xf/TracerMessage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace XF {

// The parse messages of one object and, once building is over, of its whole subtree. Each object
// holds its own tracer by value; the parser binding moves a finished child's messages up into its
// parent's tracer, so the root's tracer ends up with every refusal of the tree, in order.
class Tracer {
public:
    Tracer() = default;
    Tracer(const Tracer& other);
    Tracer(Tracer&&) = default;
    Tracer& operator=(const Tracer& other);
    Tracer& operator=(Tracer&&) = default;
    ~Tracer();

    void addMessage(std::uint32_t kind, const std::string& nodeName, const std::string& text);

    // Appends the other tracer's messages after ours, in their order, and empties the other.
    void merge(Tracer& other);

    void clear();
    const std::vector<TracerMessage>& getMessages() const;

private:
    // Made on the first message: almost every object of a tree traces nothing, so an empty
    // tracer holds no list.
    std::unique_ptr<std::vector<TracerMessage>> mMessages;
};

}  // namespace XF
