/*
 * Builds, orders and streams the format field list's nodes. Make turns an entry into a node with
 * its label; Compare orders nodes by path, then by label. Read and Write both go through
 * ReadWrite, so the two directions keep the same field order.
 */
#include "panels/formats/VLFmtFldNodeIDClass.h"

#include "common/HostStringConversion.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/streams/IPMStream.h"

NodeID VLFmtFldNodeIDClass::Make(const TF::FormatBase& entry, bool withCode)
{
    const PMString name = ConvertToPMString(entry.getName());
    const PMString code = ConvertToPMString(entry.getId());
    PMString label = name;
    if (withCode) {
        // With the flag on, an entry with code "A1" and name "Total" gets the label "[A1]Total",
        // with no space after the bracket.
        label = ConvertToPMString("[" + entry.getId() + "]" + entry.getName());
    }
    return NodeID(
        new VLFmtFldNodeIDClass(ConvertToPMString(entry.getPathString()), name, code, label));
}

int32 VLFmtFldNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const VLFmtFldNodeIDClass*>(other);
    // A node of another class always compares as unequal, and this node sorts after it.
    if (node == nullptr) {
        return 1;
    }
    // The label is compared only when the paths are equal.
    if (const int32 byPath = mPath.Compare(node->mPath)) {
        return byPath;
    }
    return mLabel.Compare(node->mLabel);
}

void VLFmtFldNodeIDClass::ReadWrite(IPMStream& stream)
{
    mPath.ReadWrite(stream);
    mLabel.ReadWrite(stream);
    // Room the stream form keeps for a colour and a number that the list never uses.
    PMReal unused[3] = {0.0, 0.0, 0.0};
    for (PMReal& value : unused) {
        stream.XferReal(value);
    }
    int32 number = 0;
    stream.XferInt32(number);
    mName.ReadWrite(stream);
    mCode.ReadWrite(stream);
}

void VLFmtFldNodeIDClass::Read(IPMStream* stream)
{
    ReadWrite(*stream);
}

void VLFmtFldNodeIDClass::Write(IPMStream* stream) const
{
    const_cast<VLFmtFldNodeIDClass*>(this)->ReadWrite(*stream);
}
