#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <vector>

class IPMUnknown;

// A list of graphic attributes (bosses with IGraphicAttributeValue), at most one per attribute
// class, in the order they were first applied. A copyable value; it holds a reference of its
// own to each attribute.
class GraphicAttributeList {
public:
    // Adds the attribute (one reference of the list's own), replacing one of the same class
    // in its place; an object that is no attribute is ignored.
    void ApplyAttribute(const IPMUnknown* attribute);
    int32 CountBossAttributes() const { return static_cast<int32>(mAttributes.size()); }
    // The attribute at `index` (no reference added), or null.
    const IPMUnknown* GetAttribute(int32 index) const;
    void Clear() { mAttributes.clear(); }

private:
    std::vector<InterfacePtr<IPMUnknown>> mAttributes;
};
