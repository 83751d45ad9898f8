/*
 * Creates a boss and answers the requested interface, either through a database or through an
 * object model; a null database or model answers nullptr.
 */
#include "host/core/CreateObject.h"

#include "host/core/Boss.h"
#include "host/core/IDataBase.h"
#include "host/core/ObjectModel.h"

IPMUnknown* CreateObject(IDataBase* db, ClassID classID, PMIID interfaceID)
{
    return db ? db->CreateObject(classID, interfaceID) : nullptr;
}

IPMUnknown* CreateObject(host::ObjectModel* model, ClassID classID, PMIID interfaceID)
{
    if (!model) {
        return nullptr;
    }
    InterfacePtr<host::Boss> boss(model->CreateBoss(classID));
    return boss ? boss->QueryInterface(interfaceID) : nullptr;
}
