#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ICommand;
class UIDList;

// The data of the duplicate command (kDuplicateCmdBoss).
//   Set(command, items, target, mode): `command` is the duplicate command this data belongs to
//   (its item list becomes `items`); `items` is a list the data takes over (deleted with the
//   data; null counts as empty); `target` is the parent the copies go under (a spread layer or
//   a group; UIDRef::gNull: each original's own parent); `mode` must be 0, the one kind of
//   duplicate (other values make the command fail).
//   SetOffset(offset): the pasteboard distance from each original to its copy, (0, 0) for a
//   copy in place (the default).
class IDuplicateCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDUPLICATECMDDATA;

    virtual void Set(ICommand* command, const UIDList* items, const UIDRef& target, int32 mode) = 0;
    virtual void SetOffset(const PMPoint& offset) = 0;

    virtual const UIDList& GetItems() const = 0;
    virtual const UIDRef& GetTarget() const = 0;
    virtual int32 GetMode() const = 0;
    virtual const PMPoint& GetOffset() const = 0;
};
