#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/data/IStringData.h"

// Replaces IVLIgnoreFieldMapData of its first item by the list file named in its string data.
// A file that is no list (missing, or without the header) fails the command: the map keeps
// every flag, nothing is announced, and the reason is in the trace log. Undo and redo are the
// host's.
class VLImportFileNotDiffFieldCmd : public Command {
public:
    explicit VLImportFileNotDiffFieldCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IStringData> path(this, UseDefaultIID());
        InterfacePtr<IVLIgnoreFieldMapData> map =
            QueryFirstItemInterface<IVLIgnoreFieldMapData>(*this);
        if (!path || !map) {
            return;
        }
        if (map->LoadNotDiffConfigFile(ConvertToUtf8String(path->GetString())) != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLNotDiffFileImportedMessage, IID_IVLIGNOREFIELDMAPDATA);
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kvlSetNotDiffFieldCmdNameKey"); }
};

CREATE_PMINTERFACE(VLImportFileNotDiffFieldCmd, kVLImportFileNotDiffFieldCmdImpl);
