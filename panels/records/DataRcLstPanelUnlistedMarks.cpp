#include "panels/records/DataRcLstPanel.h"

#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"

void DataRcLstPanel::MarkUnlistedRecordItems()
{
    const bool mark = IsChecked(kVLRcLstMarkUnlistedBoxWidgetID);
    std::vector<TF::Record*> listed;
    if (mark) {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (data) {
            // Which records are listed, not in which order.
            listed = data->GetRecordsInDataOrder();
        }
    }
    (void)mUnlistedMarks.Apply(mark, listed);
}
