#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/graphics/GraphicAttributeValue.h"

#include <vector>

// The graphic attributes of a page item (on every page item, persistent): a map from attribute
// class to value (see GraphicAttributeValue.h). Empty at first; the apply-attributes command
// (0x6E4D) and the commands of IGraphicAttributeUtils set them; duplicates carry copies.
class IGraphicAttributes : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICATTRIBUTES;

    // The value of an attribute; false when the item does not have it.
    virtual bool16 GetAttribute(ClassID attribute, GraphicAttributeValue& value) const = 0;
    // The classes of the attributes the item has, ascending.
    virtual std::vector<ClassID> GetAttributeClasses() const = 0;

    // Host only: the attribute commands set values.
    virtual void SetAttribute(ClassID attribute, const GraphicAttributeValue& value) = 0;
};
