#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/TreeViewIDs.h"

#include <iosfwd>
#include <memory>
#include <vector>

class PMString;

class IPMStream;

// One node of a tree view, as the plug-in's hierarchy adapter names it: a node type and the
// values that identify the node. Two nodes are the same node when they have the same type and
// Compare answers 0; the host never orders nodes by Compare. The plug-in derives its node
// classes from it; the host holds nodes in NodeID handles.
class NodeIDClass {
public:
    virtual ~NodeIDClass() = default;

    virtual NodeType GetNodeType() const = 0;
    // 0 when `other` (a node of the same type) is the same node.
    virtual int32 Compare(const NodeIDClass* other) const = 0;
    // A new node equal to this one; the caller owns it.
    virtual NodeIDClass* Clone() const = 0;
    virtual void Read(IPMStream* stream) = 0;
    virtual void Write(IPMStream* stream) const = 0;
    // A text for people (the test face prints it).
    virtual PMString GetDescription() const = 0;
};

// A value handle owning one node (or none: the invalid node, kInvalidNodeID). Copying clones
// the node; two handles are equal when both are invalid or their nodes have the same type and
// compare 0. An invalid handle answers harmlessly: type 0, null node, empty description.
class NodeID {
public:
    NodeID() = default;
    // Takes over a node made with new (null gives the invalid node).
    explicit NodeID(NodeIDClass* adopted) : mNode(adopted) {}
    NodeID(const NodeID& other) : mNode(other.mNode ? other.mNode->Clone() : nullptr) {}
    NodeID(NodeID&& other) noexcept = default;
    NodeID& operator=(const NodeID& other)
    {
        if (this != &other) {
            mNode.reset(other.mNode ? other.mNode->Clone() : nullptr);
        }
        return *this;
    }
    NodeID& operator=(NodeID&& other) noexcept = default;

    bool IsValid() const { return mNode != nullptr; }
    // Borrowed; null for the invalid node.
    const NodeIDClass* Get() const { return mNode.get(); }
    const NodeIDClass* operator->() const { return mNode.get(); }
    NodeType GetNodeType() const { return mNode ? mNode->GetNodeType() : NodeType(); }
    // Empty for the invalid node.
    PMString GetDescription() const;

    friend bool operator==(const NodeID& a, const NodeID& b);
    friend bool operator!=(const NodeID& a, const NodeID& b) { return !(a == b); }

private:
    std::unique_ptr<NodeIDClass> mNode;
};

// The node an adapter answers for "no such node".
inline const NodeID kInvalidNodeID;

using NodeIDList = std::vector<NodeID>;

// The node of a handle as the plug-in's class T, or null when the handle is invalid or holds a
// node of another class. Borrowed from the handle, which must outlive it.
template <class T>
class TreeNodePtr {
public:
    explicit TreeNodePtr(const NodeID& node) : mNode(dynamic_cast<const T*>(node.Get())) {}

    const T* get() const { return mNode; }
    const T* operator->() const { return mNode; }
    explicit operator bool() const { return mNode != nullptr; }

private:
    const T* mNode;
};

// "<description> (type 0x...)", or "invalid node".
std::ostream& operator<<(std::ostream& out, const NodeID& node);
