#include "bases/BasesFactoryRecords.h"
#include "binding/BindingFactoryRecords.h"
#include "common/KeepFactoryRecords.h"
#include "common/VLFactoryList.h"
#include "config/ConfigFactoryRecords.h"
#include "layouttools/LayoutToolsFactoryRecords.h"
#include "panels/PanelsFactoryRecords.h"
#include "reports/ReportsFactoryRecords.h"

// The implementations registered in shell/ itself: one X(Class) per class (unqualified).
#define VL_FOR_EACH_SHELL_FACTORY_RECORD(X) X(VLTrackerRegister)

VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepShellFactoryRecords, VL_FOR_EACH_SHELL_FACTORY_RECORD)

// Every folder keeps its own list of registered classes; this keeps them all.
void VLKeepFactoryRecords()
{
    VLKeepConfigFactoryRecords();
    VLKeepBindingFactoryRecords();
    VLKeepBasesFactoryRecords();
    VLKeepReportsFactoryRecords();
    VLKeepPanelsFactoryRecords();
    VLKeepLayoutToolsFactoryRecords();
    VLKeepShellFactoryRecords();
}
