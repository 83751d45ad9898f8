#include "bases/vlBaseWidgetObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/dialogs/ItemListNodeIDClass.h"

// The observer of an item list row's check box: turning it on marks the row to be placed
// (picture 331), turning it off leaves the row out (330). The row is found in the model of the
// list that holds it by the row's node.
class VLItemListNodeObserver : public vlBaseWidgetObserver {
public:
    explicit VLItemListNodeObserver(IPMUnknown* boss) : vlBaseWidgetObserver(boss) {}

    void AutoAttach() override
    {
        AttachToWidget(this, kVLItemListRowCheckBoxWidgetID, IID_IBOOLEANCONTROLDATA,
                       IID_IOBSERVER);
    }

    void AutoDetach() override
    {
        DetachFromWidget(this, kVLItemListRowCheckBoxWidgetID, IID_IBOOLEANCONTROLDATA,
                         IID_IOBSERVER);
    }

    void Update(ClassID message, ISubject* subject, PMIID, ChangedBy) override
    {
        InterfacePtr<IControlView> box(subject, UseDefaultIID());
        if (!box || box->GetWidgetID() != kVLItemListRowCheckBoxWidgetID ||
            (message != kTurnedOnMessage && message != kTurnedOffMessage)) {
            return;
        }
        InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
        TreeNodePtr<ItemListNodeIDClass> node(nodeData ? nodeData->Get() : kInvalidNodeID);
        InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
        InterfacePtr<IVLItemLstViewDataModel> model(
            parent ? static_cast<IVLItemLstViewDataModel*>(
                         parent->QueryParentFor(IID_IVLITEMLSTVIEWDATAMODEL))
                   : nullptr);
        const bool on = message == kTurnedOnMessage;
        box->SetRsrcID(on ? kVLCheckBoxOnPictureRsrcID : kVLCheckBoxOffPictureRsrcID);
        if (node && model) {
            model->SetRowFlag(node->GetFrameNumber(), node->GetItemId(), on ? kFalse : kTrue);
        }
    }
};

CREATE_PMINTERFACE(VLItemListNodeObserver, kVLItemListNodeObserverImpl);
