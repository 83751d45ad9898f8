#include "config/ISetIgnoreCmdData.h"

#include "common/VLFactoryList.h"
#include "host/core/CPMUnknown.h"
#include "host/core/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDList.h"
#include "host/core/UIDRef.h"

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
