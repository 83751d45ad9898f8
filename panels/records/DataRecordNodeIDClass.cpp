/*
 * Orders, hashes and streams one node of the record list's tree. Compare and Hash both rest on the
 * format name and record key, so nodes that compare equal also hash equal. Read and Write move the
 * same parts in the same order: format name, record key, item name, then the three colour reals. A
 * written node therefore reads back with every field in place.
 */
#include "panels/records/DataRecordNodeIDClass.h"

#include "host/core/streams/IPMStream.h"

#include "host/core/strings/PMString.h"
#include <cmath>
#include <functional>
#include <string>

int32 DataRecordNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const DataRecordNodeIDClass*>(other);
    // A node of any other class counts as greater, never as equal.
    if (node == nullptr) {
        return 1;
    }
    if (const int32 byFormat = mFormatName.Compare(node->mFormatName)) {
        return byFormat;
    }
    if (const int32 byKey = mRecordKey.Compare(node->mRecordKey)) {
        return byKey;
    }
    for (int component : {1, 0, 2}) {
        if (std::fabs(mTextColor[component] - node->mTextColor[component]) >= 1e-8) {
            return 1;
        }
    }
    return 0;
}

std::size_t DataRecordNodeIDClass::Hash() const
{
    const std::hash<std::string> text;
    // The colour and item name stay out of the hash, so nodes differing only in them fall into one
    // bucket and Compare tells them apart.
    return text(mRecordKey.GetUTF8Ref()) * 31 + text(mFormatName.GetUTF8Ref());
}

void DataRecordNodeIDClass::Read(IPMStream* stream)
{
    mFormatName.ReadWrite(*stream);
    mRecordKey.ReadWrite(*stream);
    mItemName.ReadWrite(*stream);
    for (PMReal& component : mTextColor) {
        stream->XferReal(component);
    }
}

void DataRecordNodeIDClass::Write(IPMStream* stream) const
{
    // The fields' ReadWrite and the stream's XferReal take non-const references, hence the cast.
    auto* self = const_cast<DataRecordNodeIDClass*>(this);
    self->mFormatName.ReadWrite(*stream);
    self->mRecordKey.ReadWrite(*stream);
    self->mItemName.ReadWrite(*stream);
    for (PMReal& component : self->mTextColor) {
        stream->XferReal(component);
    }
}
