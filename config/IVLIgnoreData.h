#pragma once

#include "config/RecordIgnoreLines.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

#include <vector>

// The ignore-status text of a document (IID_IVLIGNOREDATA on the document's workspace): the
// ignore and ignore-paste marks of the data loaded for the document, in the form of the
// ignore-status file. It is saved with the document and read back into the data tree whenever
// data is loaded for the document; the marks in the tree live only as long as the tree.
//
// The marks are held in one of two forms: as a text (stored whole, or read from a saved
// document or an undo snapshot), or record by record (stored so by the ignore toggles), when a
// change of a few records replaces their lines alone and its undo keeps only those lines. Both
// answer the same text and save the same persistent form (the one text).
class IVLIgnoreData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIGNOREDATA;

    // Stores the text; PreDirty first when it differs, nothing at all when it is equal.
    virtual void SetIgnoreText(const WideString& text) = 0;
    // The text; made from the records' lines when they are held by record (once a change).
    virtual const WideString& GetIgnoreText() const = 0;

    // Holds exactly these records' lines from now on (every marked record, in any order); the
    // whole state is recorded for undo, unless the text stays the same, which changes nothing.
    virtual void SetRecordMarks(const std::vector<RecordIgnoreLines>& all) = 0;
    // Replaces the lines of these records (an empty entry removes a record's lines), recording
    // for undo only the lines it replaces; entries equal to what is held change nothing. Only
    // while IsHeldByRecord (otherwise nothing happens and it answers false).
    virtual bool ChangeRecordMarks(const std::vector<RecordIgnoreLines>& changed) = 0;
    // Whether the marks are held record by record.
    virtual bool IsHeldByRecord() const = 0;
    // A number of the process that changes whenever a command stores marks here (never the
    // same for two stores), so that a caller can tell its own last store is still the latest.
    virtual uint64 GetStoreStamp() const = 0;
    // The places of the records whose lines undo or redo put back since the last store (while
    // the marks stay held by record).
    virtual const std::vector<RecordIgnorePlace>& GetRestoredPlaces() const = 0;
};
