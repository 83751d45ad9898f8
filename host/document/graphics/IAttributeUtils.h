#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class GraphicAttributeList;
class UIDList;

// Attribute lists (utils boss, 0x10818): building the opacity attribute and applying a list.
class IAttributeUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IATTRIBUTEUTILS;

    // A new opacity attribute (percent, kOpacityAttrBoss); the caller owns the reference.
    virtual IPMUnknown* CreateOpacityAttribute(PMReal percent) = 0;
    // Sets the attributes on the items through the apply-attributes command (on the items
    // themselves; broadcasting when `notify`); answers its error code (kFailure without an
    // attribute list).
    [[nodiscard]] virtual ErrorCode ApplyAttributes(const GraphicAttributeList* attributes,
                                                    const UIDList& items, bool16 notify) = 0;
};
