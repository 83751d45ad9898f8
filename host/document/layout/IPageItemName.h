#pragma once

#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

// A page item's name (every page item boss, persistent): what a person or a script calls the
// item, kept with the document; empty for an item never named. A copy of an item (duplicated,
// or copied and pasted) starts with no name. A document saved before items had names opens
// with every name empty.
class IPageItemName : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGEITEMNAME;

    virtual const std::string& GetName() const = 0;
    // Undoable inside a command, as any change to the item.
    virtual void SetName(const std::string& name) = 0;
};
