#include "bases/vlBaseWidgetObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/images/ImageListPanelLookup.h"
#include "layouttools/images/ImgNodeIDClass.h"
#include "resources/VLDialogIDs.h"

// The observer of an image list row (on the row's boss): while the row is shown it hears the
// row's paste tick. Ticking it shows the "on" picture and lets every row of the row's path take
// part in pasting (their ignore-paste flags cleared); unticking shows the "off" picture and sets
// the flags.
class ImgLstNodeObserver : public vlBaseWidgetObserver {
public:
    explicit ImgLstNodeObserver(IPMUnknown* boss) : vlBaseWidgetObserver(boss, IID_IOBSERVER) {}

    void AutoAttach() override
    {
        AttachToWidget(this, kImgLstRowCheckBoxWidgetID, IID_IBOOLEANCONTROLDATA, IID_IOBSERVER,
                       this);
    }

    void AutoDetach() override
    {
        DetachFromWidget(this, kImgLstRowCheckBoxWidgetID, IID_IBOOLEANCONTROLDATA, IID_IOBSERVER,
                         this);
    }

    void Update(ClassID message, ISubject* subject, PMIID, ChangedBy) override
    {
        InterfacePtr<IControlView> box(subject, UseDefaultIID());
        if (!box || box->GetWidgetID() != kImgLstRowCheckBoxWidgetID ||
            (message != kTurnedOnMessage && message != kTurnedOffMessage)) {
            return;
        }
        const bool16 on = message == kTurnedOnMessage;
        box->SetRsrcID(on ? kVLCheckBoxOnPictureRsrcID : kVLCheckBoxOffPictureRsrcID);
        InterfacePtr<ITreeNodeIDData> node(this, UseDefaultIID());
        TreeNodePtr<ImgNodeIDClass> image(node ? node->Get() : kInvalidNodeID);
        InterfacePtr<IImgLstViewDataModel> model = QueryImageListModel();
        if (image && model) {
            model->SetImageEnabled(image->GetPath(), on);
        }
    }
};

CREATE_PMINTERFACE(ImgLstNodeObserver, kImgLstNodeObserverImpl);
