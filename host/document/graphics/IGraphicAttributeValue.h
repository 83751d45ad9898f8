#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/graphics/GraphicAttributeValue.h"

// An attribute as an object (a non-persistent boss of an attribute class, see
// GraphicAttributeValue.h), as the attribute utilities build it and attribute lists hold it.
class IGraphicAttributeValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICATTRIBUTEVALUE;

    // The attribute's class (the boss's class).
    virtual ClassID GetAttributeClass() const = 0;
    virtual const GraphicAttributeValue& GetValue() const = 0;
    virtual void SetValue(const GraphicAttributeValue& value) = 0;
};
