#include "common/VLFactoryList.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IIntData.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"

// Gives the place options of its first item (the session workspace) the reference point of its
// integer data (the template tool's option). The options live in their file, so undo restores
// nothing. An empty item list, or an item without place options, changes and announces nothing.
class CSetTmplPlaceToolOptionCmd : public Command {
public:
    explicit CSetTmplPlaceToolOptionCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IIntData> point(this, UseDefaultIID());
        InterfacePtr<IVLTmplPlaceOptionData> options =
            QueryFirstItemInterface<IVLTmplPlaceOptionData>(*this);
        if (point && options) {
            options->SetReferencePoint(point->GetInt());
        }
    }
    void DoNotify() override
    {
        if (QueryFirstItemInterface<IVLTmplPlaceOptionData>(*this)) {
            BroadcastOnFirstItem(*this, kVLTmplReferencePointChangedMessage,
                                 IID_IVLTMPLPLACEOPTIONDATA);
        }
    }
    PMString* CreateName() override
    {
        return new PMString("0x3b7c00kvlSetTmplPlaceToolOptionCmdNameKey");
    }
};

CREATE_PMINTERFACE(CSetTmplPlaceToolOptionCmd, kCSetTmplPlaceToolOptionCmdImpl);
