#pragma once

#include "host/ui/treeview/NodeIDClass.h"

#include <cstddef>

// What a node class adds (besides NodeIDClass) so that the host finds its nodes' rows through
// an index instead of a row-by-row search: a hash of what Compare looks at, so that nodes that
// compare 0 hash alike.
class HashedNode {
public:
    virtual ~HashedNode() = default;
    virtual std::size_t Hash() const = 0;
};

// The hash of a node: its type and, when its class is a HashedNode, its own hash; equal nodes
// hash alike. 0 for the invalid node.
std::size_t HashOfNode(const NodeID& node);
