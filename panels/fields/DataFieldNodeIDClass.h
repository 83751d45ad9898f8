#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

// One node of the data field list: the root (the record's path, no text), the generic node (no
// path, no text) or the row of a field or field set (its path and display text). Nodes are the
// same node when path and text are equal (case-sensitive); the colour and the number ride
// along (black and 0 in every node the list makes: the rows' colours go to the row's widget).
class DataFieldNodeIDClass final : public NodeIDClass, public HashedNode {
public:
    DataFieldNodeIDClass() = default;
    DataFieldNodeIDClass(const PMString& path, const PMString& text) : mPath(path), mText(text) {}

    NodeType GetNodeType() const override { return kDataFieldNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new DataFieldNodeIDClass(*this); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mText; }
    // Path and text, what Compare looks at.
    std::size_t Hash() const override;

    const PMString& GetPath() const { return mPath; }
    const PMString& GetText() const { return mText; }

    // Red, green, blue; 0 to 1.
    PMReal mColor[3] = {0.0, 0.0, 0.0};
    int32 mNumber = 0;

private:
    PMString mPath;
    PMString mText;
};
