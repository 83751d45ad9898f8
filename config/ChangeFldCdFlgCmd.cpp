#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"

// Switches the field-code flag of IFormatDefData on its first item (the format field panel's
// rows then show each field's code before its name). The flag is persistent, so the host's undo
// restores it.
class ChangeFldCdFlgCmd : public Command {
public:
    explicit ChangeFldCdFlgCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IFormatDefData> formatDef = QueryFirstItemInterface<IFormatDefData>(*this);
        if (formatDef) {
            formatDef->SetFldCdFlag(formatDef->GetFldCdFlag() ? kFalse : kTrue);
        }
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLFldCdFlagChangedMessage, IID_IFORMATDEFDATA);
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kvlChangeFldCdFlgCmdNameKey"); }
};

CREATE_PMINTERFACE(ChangeFldCdFlgCmd, kChangeFldCdFlgCmdImpl);
