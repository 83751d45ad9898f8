/*
 * Makes a non-persistent boss through the object model and answers it as the requested interface;
 * the answer carries the reference QueryInterface added, for the caller.
 */
#include "host/core/objectmodel/CreateObject.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"

IPMUnknown* CreateObject(host::ObjectModel* model, ClassID classID, PMIID interfaceID)
{
    if (!model) {
        return nullptr;
    }
    InterfacePtr<host::Boss> boss(model->CreateBoss(classID));
    return boss ? boss->QueryInterface(interfaceID) : nullptr;
}
