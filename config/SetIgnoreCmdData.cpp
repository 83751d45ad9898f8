/*
 * Keeps the set-ignore command's arguments: the document, made the command's item list, and either
 * a whole ignore text or records' lines with a store kind.
 */
#include "config/ISetIgnoreCmdData.h"

#include "common/VLFactoryList.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

class SetIgnoreCmdData : public CPMUnknown<ISetIgnoreCmdData> {
public:
    explicit SetIgnoreCmdData(IPMUnknown* boss) : CPMUnknown<ISetIgnoreCmdData>(boss) {}

    void Set(const IPMUnknown* document, const WideString& text) override
    {
        SetDocument(document);
        mText = text;
        // Each setter clears the other form, so the command never finds both a text and record
        // lines.
        mLines.clear();
        mKind = StoreKind::kText;
    }
    const WideString& GetText() const override { return mText; }

    void SetRecordMarks(const IPMUnknown* document, std::vector<RecordIgnoreLines> lines,
                        StoreKind kind) override
    {
        SetDocument(document);
        mText = WideString();
        mLines = std::move(lines);
        mKind = kind;
    }
    const std::vector<RecordIgnoreLines>& GetRecordMarks() const override { return mLines; }
    StoreKind GetStoreKind() const override { return mKind; }

private:
    void SetDocument(const IPMUnknown* document)
    {
        // Queried on this object's boss; without an ICommand there, the document is not made the
        // command's item.
        InterfacePtr<ICommand> command(this, UseDefaultIID());
        if (command) {
            command->SetItemList(UIDList(::GetUIDRef(document)));
        }
    }

    WideString mText;
    std::vector<RecordIgnoreLines> mLines;
    // The kind stays text until SetRecordMarks chooses another.
    StoreKind mKind = StoreKind::kText;
};

CREATE_PMINTERFACE(SetIgnoreCmdData, kSetIgnoreCmdDataImpl);
