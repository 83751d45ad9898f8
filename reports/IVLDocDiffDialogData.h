#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLReportIDs.h"

class IDocument;

// The current choices of the open difference check dialog, read from its widgets (on the
// dialog's boss).
class IVLDocDiffDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDOCDIFFDIALOGDATA;

    // The document at the selected index of the first (second) document list in the
    // application's document list; null when nothing is selected.
    virtual IDocument* GetFirstDocument() const = 0;
    virtual IDocument* GetSecondDocument() const = 0;
    // True when the first kind's radio button is not selected.
    virtual bool16 IsRecordSetMode() const = 0;
    // Mode 0: the first kind, its option enabled and the record set widgets disabled; any other
    // mode the second kind, the other way round.
    virtual void SetMode(int32 mode) = 0;
    // The name of the session's record set at the selected index of the record set list; ""
    // when the index is outside the session's record sets.
    virtual PMString GetSelectedRecordSetName() const = 0;
    // The selected index of the second kind's option (-1 when none).
    virtual int32 GetRecordSetOptionIndex() const = 0;
    // The selected index of the first kind's option (-1 when none).
    virtual int32 GetDocumentOptionIndex() const = 0;
};
