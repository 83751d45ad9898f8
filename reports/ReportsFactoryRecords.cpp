/*
 * Gathers every implementation registered under reports/ into a single X-macro list. That list is
 * handed to VL_DEFINE_KEEP_FACTORY_RECORDS, which defines VLKeepReportsFactoryRecords from it.
 */
#include "reports/ReportsFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in reports/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_REPORTS_FACTORY_RECORD(X)                                                      \
    X(VLDataDiff)                                                                                  \
    X(CvlModelUtils)                                                                               \
    X(VLMapData)                                                                                   \
    X(VLOutputDifferReportDialogController)                                                        \
    X(VLOutReportActionComponent)                                                                  \
    X(VLDocDiffDialogData)                                                                         \
    X(VLDocDiffDialogController)                                                                   \
    X(VLDocDiffDialogObserver)

// The macro expands each X(Class) entry of the list above, so a class that is missing from the
// list is never passed to it.
VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepReportsFactoryRecords, VL_FOR_EACH_REPORTS_FACTORY_RECORD)
