#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLDialogIDs.h"

#include <string>
#include <vector>

class ILayoutFrame;
namespace TF {
class Record;
}

// One row of the item list: a layout frame (the layout-frame manager's, valid until its next
// load), a record (the session data manager's) or both, and whether the user unchecked it.
struct VLItemListRow {
    ILayoutFrame* frame = nullptr;
    TF::Record* record = nullptr;
    bool16 unchecked = kFalse;
};

// The rows of the item list dialog (on its list's boss). SetItems pairs the front layout's
// frames, in number order, with the records of the keys by the records' layout index; rows
// without a frame follow. The model owns its rows.
class IVLItemLstViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLITEMLSTVIEWDATAMODEL;

    // Clears, reloads the layout frames and fills the rows: one per frame, then each key's
    // record (keys without a record in the selected format are skipped) into the first frame
    // row whose number is the record's layout index (replacing an earlier key's record), or,
    // without a layout index, into the first row that has no record; a record that finds no
    // row gets one of its own, without a frame.
    virtual void SetItems(const std::vector<PMString>& keys) = 0;
    virtual PMString GetFormatName() const = 0;
    virtual int32 GetRowCount() const = 0;
    // `index` within 0 .. GetRowCount() - 1.
    virtual VLItemListRow* GetRowAt(int32 index) const = 0;
    // The number of the row's frame as it was when the row was made (rows keep their frames,
    // and a frame's number does not change while the list shows), and the same as UTF-8; empty
    // for a row without a frame. `index` within 0 .. GetRowCount() - 1.
    virtual const PMString& GetRowFrameNumber(int32 index) const = 0;
    virtual const std::string& GetRowFrameNumberText(int32 index) const = 0;
    // The first row with exactly this frame number (an empty number: a row without a frame)
    // and this record key (an empty key: a row without a record); -1 when none.
    virtual int32 FindRowIndex(const PMString& frameNumber, const PMString& recordKey) const = 0;
    // Sets the unchecked flag of the row FindRowIndex finds; nothing when none.
    virtual void SetRowFlag(const PMString& frameNumber, const PMString& recordKey,
                            bool16 unchecked) = 0;
    virtual std::vector<VLItemListRow*> GetRows() const = 0;
    // Moves the record of row `from` to row `to` (the last row for a `to` outside the rows),
    // the records in between shifting by one row; frames and check states stay with their rows.
    // Nothing for a `from` outside the rows.
    virtual void MoveRecord(int32 from, int32 to) = 0;
    // Deletes the rows and forgets the keys, records and frames.
    virtual void Clear() = 0;
};
