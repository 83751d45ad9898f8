#pragma once

#include "dataengine/tf/TXPATH.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

// One node of the sale information list: a format's path (the node's identity), the row's first
// text (the format's name followed by " : ") and its second text (the first sale information
// record's value there). Nodes made only to name a position (root, parent, generic) have empty
// texts.
class SaleInfoNodeIDClass final : public NodeIDClass {
public:
    SaleInfoNodeIDClass() = default;
    SaleInfoNodeIDClass(const TF::TXPATH& path, const PMString& name, const PMString& value)
        : mPath(path), mName(name), mValue(value)
    {}

    NodeType GetNodeType() const override { return kSaleInfoNodeType; }
    // The path texts byte by byte, a proper prefix first: -1, 0 or 1.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new SaleInfoNodeIDClass(*this); }
    // The path's text, the name and the value, each as a string.
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    // The path's text.
    PMString GetDescription() const override;

    const TF::TXPATH& GetPath() const { return mPath; }
    const PMString& GetName() const { return mName; }
    const PMString& GetValue() const { return mValue; }

private:
    TF::TXPATH mPath;
    PMString mName;
    PMString mValue;
};
