#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "resources/VLID.h"

namespace TF {
class ImageFileField;
}  // namespace TF

// One node of the image list: the root (the image record's path, no field) or an image's row
// (the file's path, its name and its field). Nodes compare by path, then by name (images not
// found all have the empty path), case-sensitively; only the path is read and written, a copy
// copies all three.
class ImgNodeIDClass final : public NodeIDClass {
public:
    ImgNodeIDClass() = default;
    ImgNodeIDClass(const PMString& path, const PMString& name, TF::ImageFileField* field)
        : mPath(path), mName(name), mField(field)
    {}

    NodeType GetNodeType() const override { return kImgLstNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new ImgNodeIDClass(*this); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return mName; }

    const PMString& GetPath() const { return mPath; }
    const PMString& GetName() const { return mName; }
    TF::ImageFileField* GetField() const { return mField; }

private:
    PMString mPath;
    PMString mName;
    TF::ImageFileField* mField = nullptr;
};
