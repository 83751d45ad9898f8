#include "layouttools/images/ImgNodeIDClass.h"

#include "host/core/IPMStream.h"

int32 ImgNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const ImgNodeIDClass*>(other);
    return node == nullptr ? 1 : mPath.Compare(node->mPath);
}

void ImgNodeIDClass::Read(IPMStream* stream)
{
    mPath.ReadWrite(*stream);
}

void ImgNodeIDClass::Write(IPMStream* stream) const
{
    const_cast<ImgNodeIDClass*>(this)->mPath.ReadWrite(*stream);
}
