#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IStringData.h"

// Sets the format file path of IFormatDefData on its first item from its string data, and
// tells the panels. It keeps no undo state and the path is not persistent, so undoing it
// leaves the path as it was set.
class SetFormatFileCmdImpl : public Command {
public:
    explicit SetFormatFileCmdImpl(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IStringData> path(this, UseDefaultIID());
        InterfacePtr<IFormatDefData> formatDef = QueryFirstItemInterface<IFormatDefData>(*this);
        if (path && formatDef) {
            formatDef->SetFormatFilePath(path->GetString());
        }
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLFormatFileChangedMessage, IID_IFORMATDEFDATA);
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kvlSetFormatFileCmdNameKey"); }
};

CREATE_PMINTERFACE(SetFormatFileCmdImpl, kSetFormatFileCmdImpl);
