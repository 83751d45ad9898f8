/*
 * Holds the node that one row widget stands for; MakeRow sets it when the row is made, and
 * anything holding the row reads it back through Get.
 */
#include "host/ui/treeview/ITreeNodeIDData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's ITreeNodeIDData (kTreeNodeIDDataImpl).
class TreeNodeIDData final : public CPMUnknown<ITreeNodeIDData> {
public:
    explicit TreeNodeIDData(IPMUnknown* boss) : CPMUnknown<ITreeNodeIDData>(boss) {}

    const NodeID& Get() const override { return mNode; }
    void Set(const NodeID& node) override { mNode = node; }

private:
    // This is a default NodeID until Set is first called.
    NodeID mNode;
};

HOST_REGISTER_IMPLEMENTATION(TreeNodeIDData, kTreeNodeIDDataImpl);

}  // namespace host
