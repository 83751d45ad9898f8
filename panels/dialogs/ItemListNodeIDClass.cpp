#include "panels/dialogs/ItemListNodeIDClass.h"

#include "host/core/IPMStream.h"

int32 ItemListNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const ItemListNodeIDClass*>(other);
    if (node == nullptr) {
        return 1;
    }
    if (const int32 byNumber = mFrameNumber.Compare(node->mFrameNumber)) {
        return byNumber;
    }
    return mItemId.Compare(node->mItemId);
}

void ItemListNodeIDClass::Read(IPMStream* stream)
{
    mFrameNumber.ReadWrite(*stream);
    mItemId.ReadWrite(*stream);
    mDisplayText.ReadWrite(*stream);
}

void ItemListNodeIDClass::Write(IPMStream* stream) const
{
    auto* self = const_cast<ItemListNodeIDClass*>(this);
    self->mFrameNumber.ReadWrite(*stream);
    self->mItemId.ReadWrite(*stream);
    self->mDisplayText.ReadWrite(*stream);
}
