#include "panels/records/DataRcLstPanel.h"

#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "panels/records/RecordTree.h"

#include <vector>

void DataRcLstPanel::MarkUnlistedRecordItems()
{
    const bool mark = IsChecked(kVLRcLstMarkUnlistedBoxWidgetID);
    // The records listed are those of the last rebuild while no change of them is pending.
    const uint64 listedStamp = mStale ? 0 : mListedStamp;
    (void)mUnlistedMarks.Apply(mark, listedStamp, [this] {
        // The list's own records while it is current, without walking the data again.
        RecordTree tree(this);
        if (!mStale && tree.IsWhole() && tree.RowsAreTheRecords()) {
            return tree.mModel->GetRecords();
        }
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        // Which records are listed, not in which order.
        return data ? data->GetRecordsInDataOrder() : std::vector<TF::Record*>();
    });
}
