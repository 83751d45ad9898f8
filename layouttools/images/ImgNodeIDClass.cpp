#include "layouttools/images/ImgNodeIDClass.h"

#include "host/core/streams/IPMStream.h"

int32 ImgNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const ImgNodeIDClass*>(other);
    if (node == nullptr) {
        return 1;
    }
    // Images not found share the empty path, and two image fields may name one file: the name
    // tells such rows apart, so the tree never holds two rows it cannot distinguish.
    const int32 byPath = mPath.Compare(node->mPath);
    return byPath != 0 ? byPath : mName.Compare(node->mName);
}

void ImgNodeIDClass::Read(IPMStream* stream)
{
    mPath.ReadWrite(*stream);
}

void ImgNodeIDClass::Write(IPMStream* stream) const
{
    const_cast<ImgNodeIDClass*>(this)->mPath.ReadWrite(*stream);
}
