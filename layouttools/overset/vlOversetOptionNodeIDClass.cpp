/*
 * Defines how overset option list nodes are ordered, streamed and named. Read and Write must keep
 * the same field order (element, root flag, option), or stored nodes are read back wrongly.
 */
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"

#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"

int32 vlOversetOptionNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const vlOversetOptionNodeIDClass*>(other);
    if (node == nullptr) {
        // A node of any other class sorts before this one.
        return 1;
    }
    if (mIsRoot != node->mIsRoot) {
        return mIsRoot ? -1 : 1;
    }
    if (mElement != node->mElement) {
        return mElement < node->mElement ? -1 : 1;
    }
    return mItem.Compare(node->mItem);
}

void vlOversetOptionNodeIDClass::Read(IPMStream* stream)
{
    mElement.ReadWrite(*stream);
    bool16 isRoot = kFalse;
    stream->XferBool(isRoot);
    // The flag is streamed as a bool16 and turned back into a bool here.
    mIsRoot = isRoot != kFalse;
    mItem.ReadWrite(*stream);
}

void vlOversetOptionNodeIDClass::Write(IPMStream* stream) const
{
    // ReadWrite is non-const, so Write casts away const to stream the same members that Read
    // fills.
    auto* self = const_cast<vlOversetOptionNodeIDClass*>(this);
    self->mElement.ReadWrite(*stream);
    bool16 isRoot = mIsRoot ? kTrue : kFalse;
    stream->XferBool(isRoot);
    self->mItem.ReadWrite(*stream);
}

PMString vlOversetOptionNodeIDClass::GetDescription() const
{
    PMString name(mItem.name);
    // The name is marked untranslatable because the dialog already built it from translated
    // labels.
    name.SetTranslatable(kFalse);
    return name;
}
