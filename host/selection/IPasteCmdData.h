#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The data of the paste command (kPasteCmdBoss): the spread the clipboard's items go onto.
// The command pastes what the session's clipboard holds when it runs; afterwards its item
// list holds the pasted items.
class IPasteCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPASTECMDDATA;

    virtual void SetTargetSpread(const UIDRef& spread) = 0;
    virtual const UIDRef& GetTargetSpread() const = 0;
};
