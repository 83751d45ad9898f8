/*
 * Fills the template list panel from the session workspace's template list data: the folder path
 * goes into its text widget, the folder's templates into the tree, and the row style follows the
 * preview flag. The tree's selection goes back into the data as the selected template. Every step
 * queries the data afresh and returns quietly when the data, or the widget the step needs, is
 * missing.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "layouttools/templates/ITmplFileLstPanel.h"
#include "layouttools/templates/ITmplFileLstViewDataModel.h"
#include "layouttools/templates/TmplFileNodeIDClass.h"

using W = CvlBaseWidgetObserver;

// The template list panel's logic (see ITmplFileLstPanel).
class TmplFileLstPanel : public CPMUnknown<ITmplFileLstPanel> {
public:
    explicit TmplFileLstPanel(IPMUnknown* boss) : CPMUnknown<ITmplFileLstPanel>(boss) {}

    // The list is built first, so the style and the selection then apply to the tree's current
    // rows.
    void RefreshAll() override
    {
        UpdateFolderAndList();
        ApplyPreviewStyle();
        UpdateSelectedTemplate();
    }

    void UpdateFolderAndList() override
    {
        InterfacePtr<ITmplFileListData> list = QueryListData();
        if (!list) {
            return;
        }
        PMString folder(list->GetTemplateFolder());
        // The path is kept untranslatable so it is shown and listed as it stands, not looked up as
        // a string key.
        folder.SetTranslatable(kFalse);
        InterfacePtr<ITextControlData> text(W::FindWidget(this, kVLTmplFolderTextWidgetID),
                                            UseDefaultIID());
        if (text) {
            text->SetString(folder, kTrue, kTrue);
        }
        IControlView* tree = W::FindWidget(this, kVLTmplFileTreeWidgetID);
        InterfacePtr<ITmplFileLstViewDataModel> model(tree, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> manager(tree, UseDefaultIID());
        // The model is rebuilt before the tree is cleared and given its root again, so the tree
        // reads the new paths; an empty folder leaves an empty tree.
        if (model) {
            model->Rebuild(folder);
        }
        if (manager) {
            manager->ClearTree(kFalse);
            manager->ChangeRoot(kTrue);
        }
    }

    void ApplyPreviewStyle() override
    {
        InterfacePtr<ITmplFileListData> list = QueryListData();
        if (!list) {
            return;
        }
        InterfacePtr<ITreeViewWidgetMgr> rows(W::FindWidget(this, kVLTmplFileTreeWidgetID),
                                              UseDefaultIID());
        const int32 style =
            list->GetPreviewFlag() ? kVLTmplFilePreviewRowStyle : kVLTmplFileRowStyle;
        // The style is set only when it differs, so a repeated flag message does not restyle the
        // rows.
        if (rows && rows->GetStyle() != style) {
            rows->SetStyle(style);
        }
        InterfacePtr<IControlView> view(this, UseDefaultIID());
        if (view) {
            const PMRect frame = view->GetFrame();
            // The frame keeps its left and top edges. Only its size changes, to what
            // ConstrainDimensions allows under the current flag, so the height fits whole rows of
            // the new style.
            const PMPoint size = view->ConstrainDimensions(PMPoint(frame.Width(), frame.Height()));
            view->SetFrame(
                PMRect(frame.Left(), frame.Top(), frame.Left() + size.X(), frame.Top() + size.Y()),
                kTrue);
        }
    }

    void UpdateSelectedTemplate() override
    {
        InterfacePtr<ITmplFileListData> list = QueryListData();
        InterfacePtr<ITreeViewController> controller(W::FindWidget(this, kVLTmplFileTreeWidgetID),
                                                     UseDefaultIID());
        if (!list || !controller) {
            return;
        }
        const NodeIDList selected = controller->GetSelectedItems();
        if (selected.empty()) {
            return;
        }
        // Only the first selected row counts; with several rows selected, the first row's file is
        // taken.
        TreeNodePtr<TmplFileNodeIDClass> file(selected.front());
        if (file && !file->GetPath().empty()) {
            // The file is set directly on the data, not through a command.
            list->SetSelectedFile(IDFile(file->GetPath()));
        }
    }

private:
    // Returns the session workspace's data, or null when the workspace lacks it, which makes each
    // step return.
    static InterfacePtr<ITmplFileListData> QueryListData()
    {
        return InterfacePtr<ITmplFileListData>(QuerySessionWorkspace(), UseDefaultIID());
    }
};

CREATE_PMINTERFACE(TmplFileLstPanel, kTmplFileLstPanelImpl);
