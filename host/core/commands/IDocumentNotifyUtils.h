#pragma once

#include "host/core/ids/CommandIDs.h"
#include "host/core/notification/ChangedBy.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;
class UIDList;

// Utility (on the utils boss) that broadcasts a change to the observers of the document that
// owns some items: the owner of the items' database (IDataBase::GetOwnerUID), on its ISubject.
// Items of a database without an owner (the session workspace) reach nobody.
class IDocumentNotifyUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTNOTIFYUTILS;

    virtual void NotifyDocumentObservers(const UIDList& items, ClassID message, PMIID protocol,
                                         ChangedBy changedBy, void* data = nullptr) = 0;
    virtual void NotifyDocumentObservers(IDataBase* db, ClassID message, PMIID protocol,
                                         ChangedBy changedBy, void* data = nullptr) = 0;
};
