#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"

// Switches the ignore-format-field-edit flag of IFormatDefData on its first item (the format
// field panel's rows then show the not-difference check boxes). The flag is not part of the
// persistent form, so the host records the change as a step but cannot revert the flag itself.
class ChangeIgnFmtFldEdtFlgCmd : public Command {
public:
    explicit ChangeIgnFmtFldEdtFlgCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IFormatDefData> formatDef = QueryFirstItemInterface<IFormatDefData>(*this);
        if (formatDef) {
            formatDef->SetIgnFmtFldEdtFlag(formatDef->GetIgnFmtFldEdtFlag() ? kFalse : kTrue);
        }
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLIgnFmtFldEdtFlagChangedMessage, IID_IFORMATDEFDATA);
    }
    PMString* CreateName() override
    {
        return new PMString("0x3b7c00kvlChangeIgnFmtFldEdtFlgCmdNameKey");
    }
};

CREATE_PMINTERFACE(ChangeIgnFmtFldEdtFlgCmd, kChangeIgnFmtFldEdtFlgCmdImpl);
