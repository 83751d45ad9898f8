#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IStringData.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"

// Sets the data folder of the session data on its first item (the session workspace) from its
// string data. The session data announces the new folder itself; the command adds no message
// of its own. It dirties nothing, so the host keeps no undo step for it.
class SetDataFolderCmdImpl : public Command {
public:
    explicit SetDataFolderCmdImpl(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IStringData> path(this, UseDefaultIID());
        if (!path) {
            return;
        }
        InterfacePtr<IvlDataRecordSetContena> data =
            QueryFirstItemInterface<IvlDataRecordSetContena>(*this);
        if (data) {
            data->SetDataFolder(path->GetString());
        }
    }
    void DoNotify() override
    {
        InterfacePtr<IWorkspace> item = QueryFirstItemInterface<IWorkspace>(*this);
        InterfacePtr<ISubject> subject(item, UseDefaultIID());
        (void)subject;
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kvlSetDataFolderCmdNameKey"); }
};

CREATE_PMINTERFACE(SetDataFolderCmdImpl, kSetDataFolderCmdImpl);
