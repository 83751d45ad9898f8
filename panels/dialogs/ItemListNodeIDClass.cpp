/*
 * Implements the item list node's comparison, hash and streaming.
 */
#include "panels/dialogs/ItemListNodeIDClass.h"

#include "host/core/streams/IPMStream.h"

#include "host/core/strings/PMString.h"
#include <functional>
#include <string>

int32 ItemListNodeIDClass::Compare(const NodeIDClass* other) const
{
    // A node of any other class compares as greater than this one.
    const auto* node = dynamic_cast<const ItemListNodeIDClass*>(other);
    if (node == nullptr) {
        return 1;
    }
    if (const int32 byNumber = mFrameNumber.Compare(node->mFrameNumber)) {
        return byNumber;
    }
    return mItemId.Compare(node->mItemId);
}

std::size_t ItemListNodeIDClass::Hash() const
{
    const std::hash<std::string> text;
    // Hashes exactly the two fields Compare uses, so nodes that compare equal hash equally.
    return text(mFrameNumber.GetUTF8Ref()) * 31 + text(mItemId.GetUTF8Ref());
}

void ItemListNodeIDClass::Read(IPMStream* stream)
{
    mFrameNumber.ReadWrite(*stream);
    mItemId.ReadWrite(*stream);
    mDisplayText.ReadWrite(*stream);
}

// Uses the same ReadWrite calls as Read, so the field order here must stay the same as in Read.
void ItemListNodeIDClass::Write(IPMStream* stream) const
{
    auto* self = const_cast<ItemListNodeIDClass*>(this);
    self->mFrameNumber.ReadWrite(*stream);
    self->mItemId.ReadWrite(*stream);
    self->mDisplayText.ReadWrite(*stream);
}
