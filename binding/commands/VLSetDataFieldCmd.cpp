#include "binding/commands/DataFieldCommandSupport.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/Command.h"

// Sets the code, name and path of the command's own format map on the element of its
// IVLDataField and on the frame that holds the element's content. Each missing piece ends it
// quietly; undo is the host's, through the format maps' PreDirty.
class VLSetDataFieldCmd : public Command {
public:
    explicit VLSetDataFieldCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    bool16 LowMemIsOK() const override { return kFalse; }

    void Do() override
    {
        InterfacePtr<IvlFormatMapData> values(this, UseDefaultIID());
        if (!values) {
            return;
        }
        InterfacePtr<IIDXMLElement> element = QueryLinkedElement(*this);
        if (!element) {
            return;
        }
        SetOnElementAndFrame<IvlFormatMapData>(*element, true, [&](IvlFormatMapData& target) {
            target.Set(values->GetString1(), values->GetString2(), values->GetString3(), 0);
        });
    }

    void DoNotify() override
    {
        NotifyDocumentOfCommand(*this, kVLDataFieldChangedMessage, IID_IVLFORMATMAPDATA);
    }

    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetDataFieldCmdNameKey"); }
};

CREATE_PMINTERFACE(VLSetDataFieldCmd, kVLSetDataFieldCmdImpl);
