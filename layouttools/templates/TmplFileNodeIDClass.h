#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

// One node of the template list: the root (the folder's path and name) or a template file's
// row (its full path and file name). Nodes are told apart by their paths, case-sensitively.
class TmplFileNodeIDClass final : public NodeIDClass {
public:
    TmplFileNodeIDClass() = default;
    TmplFileNodeIDClass(const PMString& path, const PMString& displayName)
        : mPath(path), mDisplayName(displayName)
    {}

    NodeType GetNodeType() const override { return kTmplFileNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new TmplFileNodeIDClass(*this); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mDisplayName; }

    const PMString& GetPath() const { return mPath; }
    const PMString& GetDisplayName() const { return mDisplayName; }

private:
    PMString mPath;
    PMString mDisplayName;
};
