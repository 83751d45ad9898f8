#include "binding/VLFactoryList.h"

// One declaration per registered implementation, in the implementation's namespace:
//     VL_DECLARE_FACTORY_RECORD(VLFormatDefDataImpl);
VL_DECLARE_FACTORY_RECORD(VLConfigDataImpl);
VL_DECLARE_FACTORY_RECORD(CDataRecordSetContena);
VL_DECLARE_FACTORY_RECORD(VLDataDiff);

// Nothing ever sets it: the references below only keep the records in a static link.
static volatile int16 sKeepFlag = 0;

void VLKeepFactoryRecords()
{
    if (sKeepFlag == 0) {
        return;
    }
    // One line per registered implementation:
    //     host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFormatDefDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLConfigDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(CDataRecordSetContena));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLDataDiff));
}
