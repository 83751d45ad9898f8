#include "bases/CvlBaseEventHandlerWrap.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "dataengine/tf/Format.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "panels/formats/VLFmtFldNodeIDClass.h"
#include "resources/VLID.h"

// The event handler of a format field list row: a double click on a field's row applies that
// field's format to the layout selection when the selection takes it, then goes to the row's
// ordinary handler, whose answer it gives. A set's row finds no field entry and applies
// nothing. Every other event is the ordinary handler's.
class VLFmtFldNodeEH : public CvlBaseEventHandlerWrap {
public:
    explicit VLFmtFldNodeEH(IPMUnknown* boss)
        : CvlBaseEventHandlerWrap(boss, IID_IVLFMTFLDROWEVENTHANDLER)
    {}

    bool16 LButtonDn(IEvent* e) override { return Forward(&IEventHandler::LButtonDn, e); }

    bool16 ButtonDblClk(IEvent* e) override
    {
        ApplyRowFormat();
        return Forward(&IEventHandler::ButtonDblClk, e);
    }

private:
    void ApplyRowFormat() const
    {
        InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
        if (!nodeData) {
            return;
        }
        TreeNodePtr<VLFmtFldNodeIDClass> row(nodeData->Get());
        InterfacePtr<IFormatDefData> formats(QuerySessionWorkspace(), UseDefaultIID());
        if (!row || !formats) {
            return;
        }
        const TF::Format* format = formats->FindFormatOfField(row->GetPath());
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                     UseDefaultIID());
        if (format != nullptr && suite && suite->CanApplyFormat(format)) {
            (void)suite->ApplyFormat(format);
        }
    }
};

CREATE_PMINTERFACE(VLFmtFldNodeEH, kVLFmtFldNodeEHImpl);
