#include "bases/CvlBaseEventHandlerWrap.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "panels/fields/DataFieldNodeIDClass.h"
#include "resources/VLID.h"

#include <vector>

// The event handler of a data field list row: a double click on a field's row applies that
// field to the layout selection (as far as the selection takes it, without fitting frames),
// then goes to the row's ordinary handler, whose answer it gives. A field set's row applies
// nothing. Every other event is the ordinary handler's.
class VLDataFldNodeEH : public CvlBaseEventHandlerWrap {
public:
    explicit VLDataFldNodeEH(IPMUnknown* boss)
        : CvlBaseEventHandlerWrap(boss, IID_IVLDATAFIELDROWEVENTHANDLER)
    {}

    bool16 LButtonDn(IEvent* e) override { return Forward(&IEventHandler::LButtonDn, e); }

    bool16 ButtonDblClk(IEvent* e) override
    {
        ApplyRowField();
        return Forward(&IEventHandler::ButtonDblClk, e);
    }

private:
    void ApplyRowField() const
    {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                     UseDefaultIID());
        InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
        if (!suite || !nodeData) {
            return;
        }
        TreeNodePtr<DataFieldNodeIDClass> row(nodeData->Get());
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (!row || !data) {
            return;
        }
        auto* field = dynamic_cast<TF::Field*>(data->FindFieldByPath(row->GetPath()));
        if (field == nullptr) {
            return;
        }
        const std::vector<TF::FieldBase*> fields{field};
        if (suite->CanApplyDataFields(&fields)) {
            (void)suite->ApplyDataFields(&fields, /*fitFrames=*/kFalse);
        }
    }
};

CREATE_PMINTERFACE(VLDataFldNodeEH, kVLDataFldNodeEHImpl);
