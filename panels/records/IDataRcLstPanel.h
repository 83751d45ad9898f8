#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

// The message of a record list whose records changed: broadcast on the panel's own subject
// (protocol IID_IDATARCLSTPANEL), heard lazily by the panel's observer.
constexpr ClassID kVLRecordListStaleMessage{kVLPrefix + 0x3E0};

// The record list panel's logic, on the panel's boss. It keeps nothing of its own but whether
// the list or its rows are out of date and which rows' keys it stored last as the selection
// (StoreSelectedRecords): every operation reads the panel's widgets and the session data
// afresh. The panel's setters change widgets without notifying, except where an operation says
// it selects "with notification".
//
// Changes to the records arrive as many notifications while one command or user action runs;
// the list is rebuilt once for all of them, when the host delivers its deferred updates
// (InvalidateRecordList, UpdateRecordList). Operations that read the list's rows bring it up to
// date first.
class IDataRcLstPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATARCLSTPANEL;

    // The filter boxes from the stored filter, the data files, the formats, the records.
    virtual void RefreshPanel() = 0;
    // The data files of the folder; the session's file index selected with notification.
    virtual void FillDataFileList() = 0;
    // The data file list's selection becomes the session's data file.
    virtual void SelectDataFile() = 0;
    // The formats of the data (label, else configured name); the session's format selected
    // with notification.
    virtual void FillFormatList() = 0;
    // The format list's selection becomes the session's format.
    virtual void SelectFormat() = 0;
    // The model refilled with the session's filtered, sorted records and every row rebuilt.
    virtual void RebuildRecordList() = 0;
    // The keys of the selected rows, in selection order, become the session's selection; rows
    // added behind the rows it stored last, while nobody else changed the selection, only add
    // their keys (IvlDataRecordSetContena::AddSelectedRecords).
    virtual void StoreSelectedRecords() = 0;
    // The filter boxes become the stored filter options.
    virtual void ApplyFilterCheckBoxes() = 0;
    // Checks every filter box; the stored options stay.
    virtual void CheckAllFilterBoxes() = 0;
    // Selects the next row whose record has a field holding the search text in its value or
    // label (any field when the text is empty), after the first selected row; no wrap-around.
    virtual void FindNextRecord() = 0;
    // Deselects every row when all are selected (or there is none), else selects them all.
    virtual void ToggleSelectAllRecords() = 0;
    // Deselects every row, then selects the rows of the keys that are listed.
    virtual void SelectRecordsByKeys(const std::vector<WideString>& keys) = 0;
    // The page items of the front document's data fields get the boolean attribute when check
    // box "mark unlisted" is on and their record is not listed; all others lose it.
    virtual void MarkUnlistedRecordItems() = 0;
    // Empties the model without rebuilding the rows: the records it held may go with the next
    // change of data, which a hidden panel does not hear. A pending update is dropped.
    virtual void ForgetRecords() = 0;
    // Marks the list out of date and broadcasts kVLRecordListStaleMessage, so that the panel's
    // lazy observer rebuilds it once when the host delivers deferred updates.
    virtual void InvalidateRecordList() = 0;
    // Rebuilds the list (RebuildRecordList) when it is out of date; refills the rows it has
    // made (RefreshRecordRows) when only they are; nothing otherwise.
    virtual void UpdateRecordList() = 0;
    // Marks what the rows show out of date, not which records they list: the front document's
    // data fields (the "[!]" mark, the colour of a record the document still holds) or the
    // selection may have changed. Broadcasts kVLRecordListStaleMessage as InvalidateRecordList
    // does; nothing while the list is out of date already.
    virtual void InvalidateRecordRows() = 0;
    // Marks out of date the rows of these records alone (UTF-8 keys: their ignore marks
    // changed), which UpdateRecordList fills again, each costing its own row; broadcasts as
    // InvalidateRecordRows does; nothing while the list or every row is out of date already.
    virtual void InvalidateRecordRowsOf(const std::vector<std::string>& keys) = 0;
    // Marks the rows out of date (InvalidateRecordRows) when the front document's XML elements,
    // its data fields among them, changed since the rows were filled last (an element added,
    // removed, retagged, its field map set, undo or redo of any of these), and only then: a
    // frame drawn, moved or selected changes none of them. Costs one look-up.
    virtual void FollowDocumentFields() = 0;
    // The rows the tree has made (those in view and those asked for) filled again over the
    // nodes and widgets they have, from the front document's data fields grouped anew: each
    // costs its own row, the records are not listed again. A list whose rows are not the
    // model's records is rebuilt instead.
    virtual void RefreshRecordRows() = 0;
};
