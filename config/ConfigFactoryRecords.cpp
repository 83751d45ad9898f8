/*
 * Defines VLKeepConfigFactoryRecords from one X-macro list of the config implementations, so the
 * classes are named in a single place. The macro from KeepFactoryRecords.h receives both the
 * function's name and the list macro, and expands the list once for each class written as
 * X(Class). A class left out of the list gets no reference from this function, which the shell's
 * keep function relies on to keep the record through a static link.
 */
#include "config/ConfigFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in config/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_CONFIG_FACTORY_RECORD(X)                                                       \
    X(VLConfigDataImpl)                                                                            \
    X(CDataRecordSetContena)                                                                       \
    X(VLFormatDefDataImpl)                                                                         \
    X(SetFormatFileCmdImpl)                                                                        \
    X(ChangeFldCdFlgCmd)                                                                           \
    X(ChangeIgnFmtFldEdtFlgCmd)                                                                    \
    X(VLIgnoreFieldMapData)                                                                        \
    X(VLIgnoreFieldMapDataPersist)                                                                 \
    X(VLSetNotDiffFieldCmd)                                                                        \
    X(VLImportFileNotDiffFieldCmd)                                                                 \
    X(VLIgnoreDataPersist)                                                                         \
    X(SetIgnoreCmdData)                                                                            \
    X(SetIgnoreDataCmd)                                                                            \
    X(VLIgnoreDataUtils)

// The function name given here must match the declaration in ConfigFactoryRecords.h, or the
// shell's keep function calls a function that has no definition.
VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepConfigFactoryRecords, VL_FOR_EACH_CONFIG_FACTORY_RECORD)
