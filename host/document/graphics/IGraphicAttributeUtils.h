#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ICommand;
class UIDList;

// Graphic attributes of page items (utils boss, 0x16D9). Each Create...Command answers a new
// apply-attributes command (kApplyAttributesCmdBoss) holding one attribute, with the items as
// its item list, ready to process (the caller owns the reference); null when the command
// cannot be made. `intoGroups` and `notify` are the command's options (IAttributeListData).
class IGraphicAttributeUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICATTRIBUTEUTILS;

    // Sets the stroke weight (points, kStrokeWeightAttrBoss).
    virtual ICommand* CreateStrokeWeightCommand(PMReal weight, const UIDList* items,
                                                bool16 intoGroups, bool16 notify) = 0;
    // Fills the items with the swatch (kFillSwatchAttrBoss; kInvalidUID: no fill).
    virtual ICommand* CreateFillSwatchCommand(UID swatch, const UIDList* items, bool16 intoGroups,
                                              bool16 notify) = 0;
    // Sets whether the items print (kNonprintingAttrBoss: true means they do not).
    virtual ICommand* CreateNonprintingCommand(bool16 nonprinting, const UIDList* items,
                                               bool16 intoGroups, bool16 notify) = 0;
    // A new stroke-colour attribute of the swatch (kStrokeSwatchAttrBoss), for an attribute
    // list; the caller owns the reference.
    virtual IPMUnknown* CreateStrokeSwatchAttribute(UID swatch) = 0;
};
