#pragma once

#include "host/core/strings/PMString.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLDialogIDs.h"

// One node of the item list: a row, named by its frame's number (empty without a frame) and
// its record's key (empty without a record), with its label; or the hidden root, whose number
// is "0" and whose label is the format's name. Nodes compare by number, then key
// (case-sensitive); the label takes no part.
class ItemListNodeIDClass final : public NodeIDClass, public HashedNode {
public:
    ItemListNodeIDClass() = default;
    ItemListNodeIDClass(const PMString& frameNumber, const PMString& itemId,
                        const PMString& displayText)
        : mFrameNumber(frameNumber), mItemId(itemId), mDisplayText(displayText)
    {}

    NodeType GetNodeType() const override { return kItemListNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new ItemListNodeIDClass(*this); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mDisplayText; }
    // Frame number and item ID, what Compare looks at.
    std::size_t Hash() const override;

    PMString GetDisplayText() const { return mDisplayText; }
    PMString GetFrameNumber() const { return mFrameNumber; }
    PMString GetItemId() const { return mItemId; }
    bool IsRoot() const { return mFrameNumber == PMString("0"); }

private:
    PMString mFrameNumber;
    PMString mItemId;
    PMString mDisplayText;
};
