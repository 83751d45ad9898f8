#include "common/VLFactoryList.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"

// Gives the place options of its first item (the session workspace) the place flags of its own
// IVLTmplPlaceOptionData; the reference point stays. The options live in their file, so undo
// restores nothing. An empty item list, or an item without place options, changes and announces
// nothing.
class SetTmplPlaceOptionCmd : public Command {
public:
    explicit SetTmplPlaceOptionCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IVLTmplPlaceOptionData> input(this, UseDefaultIID());
        InterfacePtr<IVLTmplPlaceOptionData> options =
            QueryFirstItemInterface<IVLTmplPlaceOptionData>(*this);
        if (input && options) {
            options->SetPlaceOptionFlags(input->GetPlaceOptionFlags());
        }
    }
    void DoNotify() override
    {
        if (QueryFirstItemInterface<IVLTmplPlaceOptionData>(*this)) {
            BroadcastOnFirstItem(*this, kVLTmplPlaceFlagsChangedMessage,
                                 IID_IVLTMPLPLACEOPTIONDATA);
        }
    }
    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetTmplPlaceOptionCmdKey"); }
};

CREATE_PMINTERFACE(SetTmplPlaceOptionCmd, kSetTmplPlaceOptionCmdImpl);
