#include "binding/commands/DataFieldCommandSupport.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/Command.h"

// Sets the nine values of the command's own field map on the element of its IVLDataField and
// on the frame that holds the element's content. Each missing piece ends it quietly; undo is
// the host's, through the field maps' PreDirty.
class VLSetFieldMapCmd : public Command {
public:
    explicit VLSetFieldMapCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    bool16 LowMemIsOK() const override { return kFalse; }

    void Do() override
    {
        InterfacePtr<IvlFieldMapData> values(this, UseDefaultIID());
        if (!values) {
            return;
        }
        InterfacePtr<IIDXMLElement> element = QueryLinkedElement(*this);
        if (!element) {
            return;
        }
        SetOnElementAndFrame<IvlFieldMapData>(*element, true, [&](IvlFieldMapData& target) {
            target.SetFieldMap(
                values->GetRecordKey(), values->GetRecordLabel(), values->GetDataValue(),
                values->GetDataLabel(), values->GetDataPath(), values->GetRecordDate(),
                values->GetSortIndex(), values->GetIntValue(), values->GetFormatRef());
        });
    }

    void DoNotify() override
    {
        NotifyDocumentOfCommand(*this, kVLFieldMapChangedMessage, IID_IVLFIELDMAPDATA);
    }

    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetFieldMapCmdNameKey"); }
};

CREATE_PMINTERFACE(VLSetFieldMapCmd, kVLSetFieldMapCmdImpl);
