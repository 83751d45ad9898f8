#include "binding/interfaces/IvlFacade.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/treeview/UIDNodeID.h"
#include "layouttools/framelist/LayoutFrameRowText.h"
#include "layouttools/frames/ILayoutFrameData.h"

// Fills the rows of the layout frame list: "N : (L,T)-(W,H)" for the label a row names, its
// place relative to its spread's origin, in the user's ruler units. A row whose label is gone
// (or with no front document) is left as it is.
class LayoutFrmLstViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit LayoutFrmLstViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLLayoutFrameRowStyle, kVLLayoutFrameRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<UIDNodeID> uidNode(node);
        IDocument* document = GetFrontDocument();
        IDataBase* db = ::GetDataBase(document);
        if (!uidNode || !db || uidNode->GetUID() == kInvalidUID ||
            !db->IsValidUID(uidNode->GetUID())) {
            return kFalse;
        }
        const UIDRef label(db, uidNode->GetUID());
        InterfacePtr<ILayoutFrameData> data(label, UseDefaultIID());
        InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
        const std::string number =
            data ? PMString(data->GetNumber()).GetUTF8String() : std::string();
        const PMRect bounds = facade ? facade->GetPasteboardBounds(label) : PMRect();
        ISession* session = GetExecutionContextSession();
        PMString text(FormatLayoutFrameRow(session ? session->GetActiveContext() : nullptr, number,
                                           bounds, GetSpreadOriginOfItem(label)));
        text.SetTranslatable(false);
        SetNodeName(rowWidgets, text);
        return kTrue;
    }
};

CREATE_PMINTERFACE(LayoutFrmLstViewWidgetMgr, kLayoutFrmLstViewWidgetMgrImpl);
