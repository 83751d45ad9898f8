#include "common/VLFactoryList.h"
#include "config/DocumentIgnoreData.h"
#include "config/ISetIgnoreCmdData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/document/IDocument.h"

// Stores the text of ISetIgnoreCmdData as the ignore-status text of the document that is its
// first item. It announces nothing (its callers do); undo and redo are the host's, through the
// PreDirty of IVLIgnoreData, so storing an equal text leaves the document clean.
class SetIgnoreDataCmd : public Command {
public:
    explicit SetIgnoreDataCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<ISetIgnoreCmdData> data(this, UseDefaultIID());
        InterfacePtr<IDocument> document = QueryFirstItemInterface<IDocument>(*this);
        InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(document);
        if (data && ignoreData) {
            ignoreData->SetIgnoreText(data->GetText());
        }
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetIgnoreDataCmdKey"); }
};

CREATE_PMINTERFACE(SetIgnoreDataCmd, kSetIgnoreDataCmdImpl);
