#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

#include <utility>

namespace TF {
class FieldBase;
}

// Where the data field list's model listed a row's object when the row's node was made: the
// parent whose children it was taken from and its place among them. The model finds the object
// again through it without a search by path, after checking it against the node's path (a
// node may outlive the listing); a default listing names nothing.
struct DataFieldListing {
    const TF::FieldBase* mParent = nullptr;
    int32 mIndex = -1;
};

// One node of the data field list: the root (the record's path, no text), the generic node (no
// path, no text) or the row of a field or field set (its path and display text). Nodes are the
// same node when path and text are equal (case-sensitive); the colour, the number and the
// listing ride along. Every node the list makes is black and numbered 0 (the rows' colours go
// to the row's widget); a row's node carries its listing, the others none. The stream carries
// path, text, colour and number; a node read back has no listing.
class DataFieldNodeIDClass final : public NodeIDClass, public HashedNode {
public:
    DataFieldNodeIDClass() = default;
    DataFieldNodeIDClass(PMString path, PMString text, const DataFieldListing& listing = {})
        : mPath(std::move(path)), mText(std::move(text)), mListing(listing)
    {}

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
    const DataFieldListing& GetListing() const { return mListing; }

    // Red, green, blue; 0 to 1.
    PMReal mColor[3] = {0.0, 0.0, 0.0};
    int32 mNumber = 0;

private:
    PMString mPath;
    PMString mText;
    DataFieldListing mListing;
};
