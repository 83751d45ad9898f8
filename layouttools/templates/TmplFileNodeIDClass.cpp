/*
 * Compares and streams template-list nodes: two nodes are equal by path alone, and both stream
 * directions use the same order, path then display name.
 */
#include "layouttools/templates/TmplFileNodeIDClass.h"

#include "host/core/streams/IPMStream.h"

int32 TmplFileNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const TmplFileNodeIDClass*>(other);
    // A node of another type always compares as greater (1).
    return node == nullptr ? 1 : mPath.Compare(node->mPath);
}

void TmplFileNodeIDClass::Read(IPMStream* stream)
{
    mPath.ReadWrite(*stream);
    mDisplayName.ReadWrite(*stream);
}

void TmplFileNodeIDClass::Write(IPMStream* stream) const
{
    // ReadWrite is not const because it also serves reading; writing leaves the members unchanged.
    auto* self = const_cast<TmplFileNodeIDClass*>(this);
    self->mPath.ReadWrite(*stream);
    self->mDisplayName.ReadWrite(*stream);
}
