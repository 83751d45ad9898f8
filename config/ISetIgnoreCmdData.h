#pragma once

#include "config/RecordIgnoreLines.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

#include <vector>

// The data of the set-ignore command (IID_ISETIGNORECMDDATA on its command boss): the document
// whose ignore marks the command stores, and what it stores: a whole text (Set), or records'
// lines (SetRecordMarks), either every marked record's or those of the records that changed.
class ISetIgnoreCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISETIGNORECMDDATA;

    // What the command stores.
    enum class StoreKind { kText, kEveryRecord, kChangedRecords };

    // Makes the command's item list exactly the document (any object with a database and UID)
    // and keeps the text.
    virtual void Set(const IPMUnknown* document, const WideString& text) = 0;
    virtual const WideString& GetText() const = 0;
    // Makes the command's item list exactly the document and keeps the records' lines: every
    // marked record's (kEveryRecord) or the changed records' (kChangedRecords).
    virtual void SetRecordMarks(const IPMUnknown* document, std::vector<RecordIgnoreLines> lines,
                                StoreKind kind) = 0;
    virtual const std::vector<RecordIgnoreLines>& GetRecordMarks() const = 0;
    virtual StoreKind GetStoreKind() const = 0;
};
