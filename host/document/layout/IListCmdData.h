#pragma once

#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class UIDList;

// The item list of a list command (the group command, kGroupCmdBoss): SetList takes over a
// list allocated with new (deleted with the data; null counts as empty) and makes it the
// command's item list, so the caller needs no SetItemList.
class IListCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILISTCMDDATA;

    virtual void SetList(const UIDList* list) = 0;
    virtual const UIDList& GetList() const = 0;
};
