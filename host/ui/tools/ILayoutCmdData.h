#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ILayoutControlData;

// The data of the set-spread command (kSetSpreadCmdBoss): the document and the layout view
// (its layout control data, held by the data until it is set again).
class ILayoutCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTCMDDATA;

    virtual void Set(const UIDRef& document, ILayoutControlData* layoutData) = 0;
    virtual const UIDRef& GetDocument() const = 0;
    // Without a reference for the caller.
    virtual ILayoutControlData* GetLayoutControlData() const = 0;
};
