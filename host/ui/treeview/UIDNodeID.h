#pragma once

#include "host/core/base/UID.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"

// The host's node that names a persistent object by its UID (node type kUIDNodeIDNodeType).
// Nodes compare by UID; the description is "UID <n>".
class UIDNodeID final : public NodeIDClass {
public:
    explicit UIDNodeID(UID uid) : mUID(uid) {}

    // A handle holding a new node of this UID.
    static NodeID Create(UID uid) { return NodeID(new UIDNodeID(uid)); }

    UID GetUID() const { return mUID; }

    NodeType GetNodeType() const override { return kUIDNodeIDNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new UIDNodeID(mUID); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override;

private:
    UID mUID;
};
