/*
 * Gives UID nodes an order by UID, a stream transfer and the text "UID <n>".
 */
#include "host/ui/treeview/UIDNodeID.h"

#include "host/core/streams/IPMStream.h"

#include "host/core/strings/PMString.h"
#include <string>

int32 UIDNodeID::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const UIDNodeID*>(other);
    // A node of any other class sorts after this one and is never equal to it.
    if (!node) {
        return 1;
    }
    if (mUID == node->mUID) {
        return 0;
    }
    return mUID < node->mUID ? -1 : 1;
}

void UIDNodeID::Read(IPMStream* stream)
{
    stream->XferID(mUID);
}

void UIDNodeID::Write(IPMStream* stream) const
{
    // XferID works on its argument in place, as Read shows, so this const method passes it a copy.
    UID uid = mUID;
    stream->XferID(uid);
}

PMString UIDNodeID::GetDescription() const
{
    return PMString("UID " + std::to_string(mUID.Get()));
}
