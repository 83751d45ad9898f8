#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

// The plug-in's one factory list: every implementation's source file ends with one
// registration, which links the implementation's record to the front of this list when the
// library is loaded. Each registered class is also named once in its folder's keep list
// (config/ConfigFactoryRecords.cpp and the like, see common/KeepFactoryRecords.h), which
// declares its record and keeps it in a static link; shell/VLKeepFactoryRecords.cpp calls them
// all.
extern FactoryList gVLFactoryList;

// Registers `Class` (unqualified; use it inside the class's namespace) under implementation
// ID `id` (an ImplementationID or its number, kVLPrefix + offset), with create, destroy and
// size functions.
#define CREATE_PMINTERFACE(Class, id)                                                              \
    VL_REGISTER_IMPLEMENTATION(gVLFactoryList, Class, ImplementationID(id))

// The same for a persistent implementation, which also gets its read/write function (the
// class's ReadWrite(IPMStream&, ImplementationID)).
#define CREATE_PERSIST_PMINTERFACE(Class, id)                                                      \
    VL_REGISTER_PERSISTENT_IMPLEMENTATION(gVLFactoryList, Class, ImplementationID(id))

// Refers to every factory record of the plug-in behind a flag that is never set, so calling
// it has no effect; the plug-in object's destructor calls it.
void VLKeepFactoryRecords();
