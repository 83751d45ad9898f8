/*
 * Places records into the document's numbered layout frames. The user pairs frame numbers with
 * record keys in the item list dialog. Then, in number order, each paired frame gets its record's
 * template placed, cut to the clipboard, pasted and fitted into the frame's bounds, and the record
 * is bound to the pasted items. Consecutive frames that need the same template file reuse the
 * clipboard instead of placing the template again.
 */
#include "binding/interfaces/IvlSuite.h"
#include "binding/selection/SpreadSelectionHelpers.h"
#include "binding/selection/TemplateClipboardSteps.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/TemplateDefGlobals.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/CAlert.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/dialogs/IVLItemListDialogData.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/layout/ILayoutFrame.h"
#include "panels/layout/ILayoutFrameManager.h"
#include "panels/layout/IvlTmplFileFacade.h"
#include "panels/placing/RecordPlacing.h"
#include "resources/VLDialogIDs.h"

#include <string>

namespace placing {

std::vector<FrameCopy> CopyFrames(const std::vector<ILayoutFrame*>& frames)
{
    std::vector<FrameCopy> copies;
    copies.reserve(frames.size());
    // Only the number, ref and bounds are kept, which is all the placing loop reads.
    for (const ILayoutFrame* frame : frames) {
        copies.push_back(FrameCopy{frame->GetNumber(), frame->GetRef(), frame->GetBounds()});
    }
    return copies;
}

// The item list dialog over the records' keys: the frame numbers and the keys the user paired,
// null when it was cancelled or cannot be had. The list's rows are cleared as it closes either
// way: they hold frames that the next load of the layout-frame manager deletes.
static InterfacePtr<IVLItemListDialogData> AskFramePairs(const std::vector<TF::Record*>& records)
{
    std::vector<PMString> keys;
    keys.reserve(records.size());
    // The rows follow the records' order, with each record's name as its key, untranslated.
    for (const TF::Record* record : records) {
        PMString key = ConvertToPMString(record->getName());
        key.SetTranslatable(kFalse);
        keys.push_back(key);
    }
    InterfacePtr<IDialog> dialog = RunDialog(kVLItemListDialogRsrcID, [&keys](IControlView& panel) {
        InterfacePtr<IStringListData> list(&panel, UseDefaultIID());
        if (list) {
            list->SetStringList(keys);
        }
        // Without a string list on the panel the dialog is not opened.
        return bool(list);
    });
    if (!dialog) {
        return InterfacePtr<IVLItemListDialogData>();
    }
    IControlView* panel = dialog->GetDialogPanel();
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    InterfacePtr<IVLItemLstViewDataModel> rows(
        widgets ? widgets->FindWidget(kVLItemListTreeWidgetID) : nullptr, UseDefaultIID());
    if (rows) {
        rows->Clear();
    }
    if (!WasConfirmed(*dialog)) {
        return InterfacePtr<IVLItemListDialogData>();
    }
    return InterfacePtr<IVLItemListDialogData>(panel, UseDefaultIID());
}

void PlaceIntoFrames(IActiveContext* context, IvlSuite& suite, IvlDataRecordSetContena& data,
                     const std::vector<TF::Record*>& records)
{
    InterfacePtr<IvlTmplFileFacade> templates(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
    if (!templates) {
        return;
    }
    // Checked before the dialog so the user is not asked to pair frames that cannot be filled.
    if (templates->HasSelectedTemplate() == kFalse) {
        PMString message("0x3b7c00kvlWarnTemplateNotSelectAlertKey");
        message.SetTranslatable(kTrue);
        CAlert::WarningAlert(message);
        return;
    }
    InterfacePtr<IVLItemListDialogData> pairs = AskFramePairs(records);
    if (!pairs) {
        return;
    }
    TemplateDefGlobals* globals = TemplateDefGlobals::GetInstance();
    const UIDRef document = GetFrontDocumentRef();
    InterfacePtr<IControlView> view(context ? context->GetContextView() : nullptr, UseDefaultIID());
    const std::string format = ConvertToUtf8String(data.GetFormatName());
    TF::DataManager* manager = data.GetDataManager();
    InterfacePtr<ILayoutFrameManager> frameManager(UtilsBoss::QueryUtils<ILayoutFrameManager>());
    if (!frameManager) {
        return;
    }
    // Reloaded so the frames and their numbers match the document as it is now.
    frameManager->ReloadLayoutFrames();
    // Plain copies: the frame objects do not outlive the first template placement.
    const std::vector<FrameCopy> frames = CopyFrames(frameManager->GetSortedLayoutFrames());
    const auto findRecord = [&](const std::string& key) {
        // Without a data manager every lookup gives null, so each frame gets the selected template
        // and stays unbound.
        return manager != nullptr ? manager->findRecord(format, key, false) : nullptr;
    };
    IDFile last;
    for (const FrameCopy& frame : frames) {
        const std::string key = ConvertToUtf8String(pairs->GetValue(frame.mNumber));
        // An empty key, such as for a frame the user did not pair, skips the frame.
        if (key.empty()) {
            continue;
        }
        const UIDRef spread =
            GetItemHierarchyRef(frame.mLabel.GetDataBase(), frame.mLabel.GetUID());
        SelectWithHostSuite(spread.GetDataBase(), spread.GetUID());
        const IDFile file = templates->GetTemplateFileForRecord(globals, findRecord(key));
        // For example, frames using templates A, A and B place A once, paste it twice, then place
        // B.
        if (file != last) {
            // The point does not matter, since the placed items are cut at once.
            if (templates->PlaceTemplateAtPoint(document, PMPoint(0, 0), file.GetPOSIXPath()) !=
                kSuccess) {
                return;
            }
            // The placed items wait on the clipboard for this frame and the next ones that
            // share the template.
            (void)CutSelection();
            last = file;
        }
        // With paste set, the clipboard goes into the view and is fitted and moved to the frame's
        // top-left corner.
        if (templates->PasteIntoFrame(frame.mBounds, kTrue, view.get()) != kSuccess) {
            return;
        }
        const TF::Record* record = findRecord(key);
        // A key with no record leaves the frame filled with the template but unbound.
        if (record == nullptr) {
            continue;
        }
        if (!BindRecord(suite, *record)) {
            // A failing bind stops the loop; frames filled before it keep their items.
            return;
        }
    }
}

}  // namespace placing
