#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"
#include "panels/formats/VLFmtFldNodeIDClass.h"
#include "resources/VLDialogIDs.h"

// The observer of one format field list row's not-difference check box, on the row's boss.
// The box turned on shows picture 331 and marks the row's field, turned off picture 330 and
// clears the mark: one not-difference command each, with the field's code, on the workspace.
// It attaches after the row was filled, so the fill's announced box state issues no command.
// A row of another node type, or one whose entry the model cannot find, marks nothing.
class VLIgnFmtFldLstNodeObserver : public vlBaseWidgetObserver {
public:
    explicit VLIgnFmtFldLstNodeObserver(IPMUnknown* boss) : vlBaseWidgetObserver(boss) {}

    void AutoAttach() override
    {
        AttachToWidget(this, kVLFmtFldRowBoxWidgetID, IID_IBOOLEANCONTROLDATA, IID_IOBSERVER);
    }

    void AutoDetach() override
    {
        DetachFromWidget(this, kVLFmtFldRowBoxWidgetID, IID_IBOOLEANCONTROLDATA, IID_IOBSERVER);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy) override
    {
        InterfacePtr<IControlView> box(subject, UseDefaultIID());
        if (protocol != IID_IBOOLEANCONTROLDATA || !box ||
            box->GetWidgetID() != kVLFmtFldRowBoxWidgetID) {
            return;
        }
        if (message == kTurnedOnMessage) {
            box->SetRsrcID(kVLCheckBoxOnPictureRsrcID);
            SetMark(true);
        } else if (message == kTurnedOffMessage) {
            box->SetRsrcID(kVLCheckBoxOffPictureRsrcID);
            SetMark(false);
        }
    }

private:
    void SetMark(bool mark)
    {
        InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
        const NodeID node = nodeData ? nodeData->Get() : NodeID();
        TreeNodePtr<VLFmtFldNodeIDClass> row(node);
        InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
        InterfacePtr<IFmtFldLstViewDataModel> model(
            parent ? static_cast<IFmtFldLstViewDataModel*>(
                         parent->QueryParentFor(IID_IFMTFLDLSTVIEWDATAMODEL))
                   : nullptr);
        const TF::FormatBase* entry = row && model ? model->FindEntry(row->GetPath()) : nullptr;
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        if (entry == nullptr || !workspace) {
            return;
        }
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetNotDiffFieldCmdBoss));
        InterfacePtr<IStringData> code(command, UseDefaultIID());
        InterfacePtr<IBoolData> flag(command, UseDefaultIID());
        if (!command || !code || !flag) {
            return;
        }
        code->Set(ConvertToPMString(entry->getId()));
        flag->Set(mark ? kTrue : kFalse);
        command->SetItemList(UIDList(GetUIDRef(workspace)));
        (void)CmdUtils::ProcessCommand(command);
    }
};

CREATE_PMINTERFACE(VLIgnFmtFldLstNodeObserver, kVLIgnFmtFldLstNodeObserverImpl);
