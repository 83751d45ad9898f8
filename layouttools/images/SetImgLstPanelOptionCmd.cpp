#include "common/VLFactoryList.h"
#include "config/SessionCommandSupport.h"
#include "host/core/commands/Command.h"
#include "layouttools/images/IImageListOptionData.h"

// Stores the image list's display options (showing thumbnails, thumbnail size, option bits) of
// its own IImageListOptionData in that of its first item, the session workspace; the folder
// settings are not carried over. The workspace's options mark themselves changed, so the
// host's undo restores them. An empty item list changes and announces nothing; an item without
// options changes nothing.
class SetImgLstPanelOptionCmd : public Command {
public:
    explicit SetImgLstPanelOptionCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IImageListOptionData> input(this, UseDefaultIID());
        InterfacePtr<IImageListOptionData> target =
            QueryFirstItemInterface<IImageListOptionData>(*this);
        if (!input || !target) {
            return;
        }
        target->SetOptions(input->GetShowThumbnails(), input->GetThumbnailSize(),
                           input->GetOptionBits());
    }
    void DoNotify() override
    {
        BroadcastOnFirstItem(*this, kVLImgLstOptionChangedMessage, IID_IIMAGELISTOPTIONDATA);
    }
    PMString* CreateName() override
    {
        return new PMString("0x3b7c00kVLSetImgLstPanelOptionCmdKey");
    }
};

CREATE_PMINTERFACE(SetImgLstPanelOptionCmd, kSetImgLstPanelOptionCmdImpl);
