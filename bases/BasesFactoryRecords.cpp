#include "bases/BasesFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in bases/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_BASES_FACTORY_RECORD(X)                                                        \
    X(vlDialogController)                                                                          \
    X(vlDialogObserver)

VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepBasesFactoryRecords, VL_FOR_EACH_BASES_FACTORY_RECORD)
