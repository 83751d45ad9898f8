#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"

// Sets the not-difference flag of one field (its id in the string data, the flag in the boolean
// data) in IVLIgnoreFieldMapData of its first item. Undo and redo are the host's.
class VLSetNotDiffFieldCmd : public Command {
public:
    explicit VLSetNotDiffFieldCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IStringData> fieldId(this, UseDefaultIID());
        InterfacePtr<IBoolData> flag(this, UseDefaultIID());
        InterfacePtr<IVLIgnoreFieldMapData> map =
            QueryFirstItemInterface<IVLIgnoreFieldMapData>(*this);
        if (fieldId && flag && map) {
            map->SetNotDiffFlag(ConvertToUtf8String(fieldId->GetString()), flag->GetBool() != 0);
        }
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLNotDiffFieldChangedMessage, IID_IVLIGNOREFIELDMAPDATA);
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kvlSetNotDiffFieldCmdNameKey"); }
};

CREATE_PMINTERFACE(VLSetNotDiffFieldCmd, kVLSetNotDiffFieldCmdImpl);
