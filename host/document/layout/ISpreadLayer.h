#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// A spread's layer for one document layer (kSpreadLayerBoss, persistent): the parent of that
// layer's page items on the spread. Its name, visibility and lock are the document layer's.
class ISpreadLayer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISPREADLAYER;

    virtual UID GetDocumentLayerUID() const = 0;
    // The document layer's name; empty when it is gone.
    virtual PMString GetName() const = 0;
    virtual bool16 IsVisible() const = 0;
    virtual bool16 IsLocked() const = 0;

    // Host only (the layer and spread commands).
    virtual void SetDocumentLayerUID(UID layer) = 0;
};
