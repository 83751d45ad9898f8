#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

// One node of the record list: the root (empty record key) or a record's row. Nodes are named
// by the format, the record's key (its node text) and its item name, and carry a text colour
// (always black here: the rows' state colours go to the row's widget, not into the node).
class DataRecordNodeIDClass final : public NodeIDClass, public HashedNode {
public:
    DataRecordNodeIDClass() = default;
    DataRecordNodeIDClass(const PMString& formatName, const PMString& recordKey,
                          const PMString& itemName)
        : mFormatName(formatName), mRecordKey(recordKey), mItemName(itemName)
    {}

    NodeType GetNodeType() const override { return kDataRecordNodeType; }
    // Format name, then record key (case-sensitive); with both equal, 1 when a colour
    // component (green, red, blue in that order) differs by 1e-8 or more, else 0.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new DataRecordNodeIDClass(*this); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mItemName; }
    // Format name and record key (the colour only tells equal keys apart by 1e-8).
    std::size_t Hash() const override;

    const PMString& GetFormatName() const { return mFormatName; }
    const PMString& GetRecordKey() const { return mRecordKey; }
    const PMString& GetItemName() const { return mItemName; }
    bool IsRoot() const { return mRecordKey.empty(); }
    // Red, green, blue; 0 to 1.
    PMReal mTextColor[3] = {0.0, 0.0, 0.0};

private:
    PMString mFormatName;
    PMString mRecordKey;
    PMString mItemName;
};
