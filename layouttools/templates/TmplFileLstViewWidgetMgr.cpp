/*
 * Fills each row of the template list from its node. The row's name gets the node's display name.
 * A preview control found anywhere in the row gets the node's file, but only when that file opens
 * for reading, and is then redrawn. Two row styles are registered against the plug-in's row views,
 * and rows are laid out to fill the tree's width.
 */
#include "common/VLFactoryList.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/StreamUtil.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "layouttools/templates/TmplFileNodeIDClass.h"

// The template list's rows: style 1 shows the file's name, style 2 also a preview of the
// template, given to the row's preview control only when the file can be opened for reading.
class TmplFileLstViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit TmplFileLstViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLTmplFileRowStyle, kVLTmplFileRowViewRsrcID, kVLPluginID);
        RegisterStyleWidget(kVLTmplFilePreviewRowStyle, kVLTmplFilePreviewRowViewRsrcID,
                            kVLPluginID);
    }

    // Returns kFalse, setting nothing, for a node of another type or for no row widgets; otherwise
    // kTrue, whether or not a preview was set.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<TmplFileNodeIDClass> file(node);
        if (!file || rowWidgets == nullptr) {
            return kFalse;
        }
        SetNodeName(rowWidgets, file->GetDisplayName());
        // Searched through the row's whole widget tree; a row without this control gives no
        // preview interface, and only its name is set.
        IControlView* preview =
            rowWidgets->FindWidget(kVLTmplFilePreviewWidgetID, IPanelControlData::kWholeTree);
        InterfacePtr<IWidgetFileData> previewFile(preview, UseDefaultIID());
        const IDFile path(file->GetPath());
        // The file is only opened for reading here as a test; a missing or unreadable file leaves
        // the preview as it was.
        if (previewFile && StreamUtil::CreateFileStreamReadLazy(path, StreamUtil::kOpenIn)) {
            previewFile->SetIDFile(path);
            // Redraws the control so that the newly set file is shown.
            preview->Invalidate();
        }
        return kTrue;
    }
};

CREATE_PMINTERFACE(TmplFileLstViewWidgetMgr, kTmplFileLstViewWidgetMgrImpl);
