#include "common/VLFactoryList.h"
#include "config/DocumentIgnoreData.h"
#include "config/ISetIgnoreCmdData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/document/IDocument.h"

// Stores what ISetIgnoreCmdData holds as the ignore marks of the document that is its first
// item: a whole text, every marked record's lines, or the changed records' lines. It announces
// nothing (its callers do). Undo and redo are the host's: a whole store through the PreDirty
// of IVLIgnoreData (storing what is already held leaves the document clean), a store of changed
// records through the edit that puts back only their lines. Changed records' lines for a
// document whose marks are not held by record fail the command, which stores nothing.
class SetIgnoreDataCmd : public Command {
public:
    explicit SetIgnoreDataCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<ISetIgnoreCmdData> data(this, UseDefaultIID());
        InterfacePtr<IDocument> document = QueryFirstItemInterface<IDocument>(*this);
        InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(document);
        if (!data || !ignoreData) {
            return;
        }
        switch (data->GetStoreKind()) {
        case ISetIgnoreCmdData::StoreKind::kText:
            ignoreData->SetIgnoreText(data->GetText());
            return;
        case ISetIgnoreCmdData::StoreKind::kEveryRecord:
            ignoreData->SetRecordMarks(data->GetRecordMarks());
            return;
        case ISetIgnoreCmdData::StoreKind::kChangedRecords:
            if (!ignoreData->ChangeRecordMarks(data->GetRecordMarks())) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
            }
            return;
        }
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetIgnoreDataCmdKey"); }
};

CREATE_PMINTERFACE(SetIgnoreDataCmd, kSetIgnoreDataCmdImpl);
