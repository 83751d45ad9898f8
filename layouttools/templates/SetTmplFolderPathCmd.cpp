#include "common/VLFactoryList.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IStringData.h"
#include "host/core/strings/WideString.h"
#include "layouttools/templates/ITmplFileListData.h"

// Sets the template folder of ITmplFileListData on its first item (the session workspace) to
// the path of its string data; another folder clears the selected template. The host's undo
// restores the folder. An empty item list, or an item without the data, changes and announces
// nothing.
class SetTmplFolderPathCmd : public Command {
public:
    explicit SetTmplFolderPathCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IStringData> path(this, UseDefaultIID());
        InterfacePtr<ITmplFileListData> list = QueryFirstItemInterface<ITmplFileListData>(*this);
        if (path && list) {
            list->SetTemplateFolder(WideString(path->GetString()));
        }
    }
    void DoNotify() override
    {
        if (QueryFirstItemInterface<ITmplFileListData>(*this)) {
            BroadcastOnFirstItem(*this, kVLTmplFolderChangedMessage, IID_ITMPLFILELISTDATA);
        }
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetTmplFolderPathCmdKey"); }
};

CREATE_PMINTERFACE(SetTmplFolderPathCmd, kSetTmplFolderPathCmdImpl);
