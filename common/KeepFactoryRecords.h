#pragma once

#include "common/VLFactoryList.h"
#include "host/core/objectmodel/FactoryRecord.h"

// Each folder of the plug-in keeps the list of the classes it registers, as a macro that names
// each class once, X(Class) (unqualified), and defines its keep function from it:
//   #define VL_FOR_EACH_..._FACTORY_RECORD(X) X(FirstClass) X(SecondClass) ...
//   VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeep...FactoryRecords, VL_FOR_EACH_..._FACTORY_RECORD)
// The function declares every record of the list and refers to each behind a flag that is never
// set, so calling it has no effect, but a static link keeps every object file that defines one.
#define VL_DECLARE_ONE_FACTORY_RECORD(Class) VL_DECLARE_FACTORY_RECORD(Class);
#define VL_KEEP_ONE_FACTORY_RECORD(Class)    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(Class));

#define VL_DEFINE_KEEP_FACTORY_RECORDS(Function, ForEach)                                          \
    ForEach(VL_DECLARE_ONE_FACTORY_RECORD) void Function()                                         \
    {                                                                                              \
        static volatile int16 keepFlag = 0;                                                        \
        if (keepFlag == 0) {                                                                       \
            return;                                                                                \
        }                                                                                          \
        ForEach(VL_KEEP_ONE_FACTORY_RECORD)                                                        \
    }
