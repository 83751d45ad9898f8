/*
 * Compares, hashes and streams the nodes of the data field list.
 */
#include "panels/fields/DataFieldNodeIDClass.h"

#include "host/core/streams/IPMStream.h"

#include "host/core/strings/PMString.h"
#include <functional>
#include <string>

int32 DataFieldNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const DataFieldNodeIDClass*>(other);
    if (node == nullptr) {
        // Against a node of another type, this node always compares greater.
        return 1;
    }
    if (const int32 byPath = mPath.Compare(node->mPath)) {
        return byPath;
    }
    return mText.Compare(node->mText);
}

std::size_t DataFieldNodeIDClass::Hash() const
{
    const std::hash<std::string> text;
    // The path's hash is weighted by 31 before the text's is added, so path and text do not count
    // alike.
    return text(mPath.GetUTF8Ref()) * 31 + text(mText.GetUTF8Ref());
}

void DataFieldNodeIDClass::Read(IPMStream* stream)
{
    // The listing is not streamed; a read node gets a default listing that names nothing.
    mListing = DataFieldListing();
    mPath.ReadWrite(*stream);
    mText.ReadWrite(*stream);
    for (PMReal& component : mColor) {
        stream->XferReal(component);
    }
    stream->XferInt32(mNumber);
}

void DataFieldNodeIDClass::Write(IPMStream* stream) const
{
    // The stream calls take non-const references, hence the cast.
    auto* self = const_cast<DataFieldNodeIDClass*>(this);
    self->mPath.ReadWrite(*stream);
    self->mText.ReadWrite(*stream);
    for (PMReal& component : self->mColor) {
        stream->XferReal(component);
    }
    stream->XferInt32(self->mNumber);
}
