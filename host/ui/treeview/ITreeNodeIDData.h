#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/treeview/NodeIDClass.h"

// The node of a row, on the row's root widget: set by the tree view when it makes the row,
// read by the row's event handlers, observers and drag source. Broadcasts nothing.
class ITreeNodeIDData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREENODEIDDATA;

    // The invalid node until the tree sets one.
    virtual const NodeID& Get() const = 0;
    // Host only.
    virtual void Set(const NodeID& node) = 0;
};
