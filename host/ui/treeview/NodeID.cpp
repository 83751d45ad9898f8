/*
 * Gives NodeID its description, equality and printing, and hashes nodes so that equal nodes hash
 * alike.
 */
#include "host/ui/treeview/NodeIDClass.h"

#include "host/core/strings/PMString.h"
#include "host/ui/treeview/HashedNode.h"

#include <ostream>

PMString NodeID::GetDescription() const
{
    return mNode ? mNode->GetDescription() : PMString();
}

bool operator==(const NodeID& a, const NodeID& b)
{
    // An invalid node equals only another invalid one, and a null node is never dereferenced.
    if (!a.mNode || !b.mNode) {
        return !a.mNode && !b.mNode;
    }
    return a.mNode->GetNodeType() == b.mNode->GetNodeType() && a.mNode->Compare(b.mNode.get()) == 0;
}

std::size_t HashOfNode(const NodeID& node)
{
    if (!node.IsValid()) {
        return 0;
    }
    const auto* hashed = dynamic_cast<const HashedNode*>(node.Get());
    const std::size_t own = hashed ? hashed->Hash() : 0;
    const std::size_t type = node.GetNodeType().Get();
    // A node whose class is not a HashedNode contributes 0, so all such nodes of one type share a
    // hash, and Compare tells them apart.
    return own ^ (type + 0x9e3779b97f4a7c15ULL + (own << 6) + (own >> 2));
}

std::ostream& operator<<(std::ostream& out, const NodeID& node)
{
    if (!node.IsValid()) {
        return out << "invalid node";
    }
    return out << '"' << node.GetDescription().GetUTF8String() << "\" (" << node.GetNodeType()
               << ")";
}
