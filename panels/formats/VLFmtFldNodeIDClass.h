#pragma once

#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

namespace TF {
class FormatBase;
}

// One node of the format field list: an entry's path text, name, code ("id") and the text its
// row shows (the label). Two nodes are the same node when path and label are equal
// (case-sensitive), so a label that changes with the code flag makes new nodes. The generic
// node has empty texts.
class VLFmtFldNodeIDClass final : public NodeIDClass {
public:
    VLFmtFldNodeIDClass() = default;
    VLFmtFldNodeIDClass(const PMString& path, const PMString& name, const PMString& code,
                        const PMString& label)
        : mPath(path), mName(name), mCode(code), mLabel(label)
    {}
    // The entry's node: `label` is its name, after "[" + code + "]" when `withCode`.
    static NodeID Make(const TF::FormatBase& entry, bool withCode);

    NodeType GetNodeType() const override { return kVLFmtFldNodeType; }
    // The first non-zero comparison of the paths, then of the labels.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new VLFmtFldNodeIDClass(*this); }
    // Path, label, three reals and one int32 (always 0), name, code.
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mLabel; }

    const PMString& GetPath() const { return mPath; }
    const PMString& GetName() const { return mName; }
    const PMString& GetCode() const { return mCode; }
    const PMString& GetLabel() const { return mLabel; }

private:
    void ReadWrite(IPMStream& stream);

    PMString mPath;
    PMString mName;
    PMString mCode;
    PMString mLabel;
};
