#include "host/ui/treeview/NodeIDClass.h"

#include <ostream>

bool operator==(const NodeID& a, const NodeID& b)
{
    if (!a.mNode || !b.mNode) {
        return !a.mNode && !b.mNode;
    }
    return a.mNode->GetNodeType() == b.mNode->GetNodeType() &&
           a.mNode->Compare(b.mNode.get()) == 0;
}

std::ostream& operator<<(std::ostream& out, const NodeID& node)
{
    if (!node.IsValid()) {
        return out << "invalid node";
    }
    return out << '"' << node.GetDescription().GetUTF8String() << "\" (" << node.GetNodeType()
               << ")";
}
