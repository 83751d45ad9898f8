#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"

// The graphic attributes of page items, each keyed by its class:
//   kFillSwatchAttrBoss, kStrokeSwatchAttrBoss   a swatch's UID (kInvalidUID: none)
//   kStrokeWeightAttrBoss                        a real, the stroke's width in points (>= 0)
//   kOpacityAttrBoss                             a real, percent from 0 to 100
//   kNonprintingAttrBoss                         a boolean: the item does not print
namespace host {

enum class GraphicAttributeKind { kSwatch, kReal, kBoolean, kUnknown };

// The kind of value an attribute class holds; kUnknown for a class that is no graphic
// attribute.
GraphicAttributeKind GetGraphicAttributeKind(ClassID attribute);
// A short name of the attribute ("fill", "stroke", "stroke-weight", "opacity", "nonprinting"),
// empty for a class that is no graphic attribute; and the class of a name (kInvalidClass).
const char* GetGraphicAttributeName(ClassID attribute);
ClassID FindGraphicAttribute(const char* name);

}  // namespace host

// One attribute's value; which member counts follows from its class (GraphicAttributeKind).
struct GraphicAttributeValue {
    UID mSwatch;
    PMReal mReal = 0.0;
    bool16 mBoolean = kFalse;

    friend bool operator==(const GraphicAttributeValue& a, const GraphicAttributeValue& b)
    {
        return a.mSwatch == b.mSwatch && a.mReal == b.mReal && a.mBoolean == b.mBoolean;
    }
};
