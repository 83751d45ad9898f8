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
        InterfacePtr<ICommand> command(this, UseDefaultIID());
        if (command) {
            command->SetItemList(UIDList(::GetUIDRef(document)));
        }
        mText = text;
    }
    const WideString& GetText() const override { return mText; }

private:
    WideString mText;
};

CREATE_PMINTERFACE(SetIgnoreCmdData, kSetIgnoreCmdDataImpl);
