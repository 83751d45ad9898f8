#include "common/VLFactoryList.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "layouttools/templates/ITmplFileListData.h"

// Switches the preview flag of ITmplFileListData on its first item (the session workspace): the
// template list's rows then show, or stop showing, a preview. The host's undo restores the flag.
// An empty item list, or an item without the data, changes and announces nothing.
class ChangeTmplPreviewFlagCmd : public Command {
public:
    explicit ChangeTmplPreviewFlagCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<ITmplFileListData> list = QueryFirstItemInterface<ITmplFileListData>(*this);
        if (list) {
            list->SetPreviewFlag(list->GetPreviewFlag() ? kFalse : kTrue);
        }
    }
    void DoNotify() override
    {
        if (QueryFirstItemInterface<ITmplFileListData>(*this)) {
            BroadcastOnFirstItem(*this, kVLTmplPreviewFlagChangedMessage, IID_ITMPLFILELISTDATA);
        }
    }
    PMString* CreateName() override
    {
        return new PMString("0x3b7c00kVLChangeTmplPreviewFlagCmdKey");
    }
};

CREATE_PMINTERFACE(ChangeTmplPreviewFlagCmd, kChangeTmplPreviewFlagCmdImpl);
