#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// The data of the new-layer command (kNewLayerCmdBoss), in the caller's order: the document
// (its boss's UIDRef), the layer's name, whether it shows, whether it is locked, then five
// settings that the stand-in's layers do not have (guides visible, guides locked, hidden text
// wrap ignored, printable, shown in the layers panel): taken and not used; callers pass false,
// false, false, true, true.
class INewLayerCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_INEWLAYERCMDDATA;

    virtual void Set(const UIDRef& document, const PMString& name, bool16 visible, bool16 locked,
                     bool16 guidesVisible, bool16 guidesLocked, bool16 ignoreWrapWhenHidden,
                     bool16 printable, bool16 shownInPanel) = 0;

    virtual const UIDRef& GetDocument() const = 0;
    virtual const PMString& GetName() const = 0;
    virtual bool16 IsVisible() const = 0;
    virtual bool16 IsLocked() const = 0;
};
