#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/records/IDataRcLstPanel.h"
#include "panels/records/RecordRowNodes.h"
#include "panels/records/UnlistedItemMarks.h"

#include <set>
#include <string>
#include <vector>

class IDataBase;

// The record list panel's logic (IDataRcLstPanel), on the panel's boss. Its member functions are
// defined by concern: the list's rebuild and its out-of-date marks (DataRcLstPanel.cpp), the data
// file and format drop-downs (DataRcLstPanelDropDowns.cpp), the filter check boxes
// (DataRcLstPanelFilterBoxes.cpp), the selection of rows (DataRcLstPanelSelection.cpp) and the
// marks of page items whose record is not listed (DataRcLstPanelUnlistedMarks.cpp).
class DataRcLstPanel : public CPMUnknown<IDataRcLstPanel> {
public:
    explicit DataRcLstPanel(IPMUnknown* boss) : CPMUnknown<IDataRcLstPanel>(boss) {}

    void RefreshPanel() override;
    void FillDataFileList() override;
    void SelectDataFile() override;
    void FillFormatList() override;
    void SelectFormat() override;
    void RebuildRecordList() override;
    void StoreSelectedRecords() override;
    void ApplyFilterCheckBoxes() override;
    void CheckAllFilterBoxes() override;
    void FindNextRecord() override;
    void ToggleSelectAllRecords() override;
    void SelectRecordsByKeys(const std::vector<WideString>& keys) override;
    void MarkUnlistedRecordItems() override;
    void ForgetRecords() override;
    void InvalidateRecordList() override;
    void UpdateRecordList() override;
    void InvalidateRecordRows() override;
    void InvalidateRecordRowsOf(const std::vector<std::string>& keys) override;
    void FollowDocumentFields() override;
    void RefreshRecordRows() override;

private:
    // What the rows were filled from, as far as the front document's data fields go: its
    // database and the generation of the element index that the rows read then.
    struct DocumentFields {
        const IDataBase* mDataBase = nullptr;
        uint64 mGeneration = 0;
        bool operator!=(const DocumentFields& other) const
        {
            return mDataBase != other.mDataBase || mGeneration != other.mGeneration;
        }
    };
    static DocumentFields FrontDocumentFields();

    bool IsChecked(WidgetID box) const;
    void Check(WidgetID box);
    void Uncheck(WidgetID box);

    // The filter boxes from the stored options; it only ever checks, except the ignore box.
    void SyncFilterCheckBoxes();
    // Fills again the rows of the records in mStaleRowKeys that the tree has made.
    void RefreshRowsOfStaleKeys();
    // Adds to mStaleRowKeys the records whose elements changed since mFieldsFilled and takes the
    // fields as filled; false when the element index cannot name them (read whole since,
    // another document).
    bool AddRecordsOfMovedFields();
    void BroadcastStale();

    // The list shows records older than the session's: rebuilt at the next UpdateRecordList.
    bool mStale = false;
    // The rows may show the document's data fields or the selection as they were: filled
    // again at the next UpdateRecordList.
    bool mRowsStale = false;
    // The records whose rows alone are out of date (while neither of the above is set).
    std::set<std::string> mStaleRowKeys;
    // The front document's data fields moved since mFieldsFilled (while neither mStale nor
    // mRowsStale is set): the rows of the records whose elements changed are filled again at the
    // next UpdateRecordList, all of them when the element index cannot name those records.
    bool mFieldsMoved = false;
    // Changes whenever the records listed may have changed (a rebuild, the records forgotten),
    // never 0: what "Mark unlisted" keeps of the listed records holds while it stays.
    uint64 mListedStamp = 1;
    // The front document's data fields as they were when the rows were filled last.
    DocumentFields mFieldsFilled;
    // What the tree's row nodes were made of at the last rebuild.
    RecordRowNodes mRowNodes;
    // The front document's data-field items and their marks, for MarkUnlistedRecordItems.
    UnlistedItemMarks mUnlistedMarks;
    // The selected rows whose keys this panel stored last, in selection order, and the session's
    // selection stamp after it did (empty when a row had no record or the rows were rebuilt).
    std::vector<int32> mStoredRows;
    uint32 mStoredStamp = 0;
    // Set while the data file list selects the folder's first file by itself: its load failure
    // names the file as the list's choice.
    bool mChoosingFirstFile = false;
};
