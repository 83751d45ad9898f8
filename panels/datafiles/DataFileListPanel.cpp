/*
 * Fills and drives the data file list panel. UpdatePanel reads the comparison model from the
 * session workspace and sets the compare box and the comparison widgets' enabling from its source
 * mode. It fills the comparison list only when that mode is non-zero, always fills the session
 * data list, and restores the side and state drop-downs from the model's options. Each fill keeps
 * the files its list shows in mComparisonFiles or mDataFiles, so a selected index maps back to a
 * file. ChooseDataFolder points the comparison at a folder the user picks and refills it.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "binding/ui/IDataFileListPanel.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/ui/SDKFolderChooser.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/datafiles/DataFileListing.h"

#include <vector>

using W = CvlBaseWidgetObserver;

// The comparison's widgets, enabled only while the comparison is on.
static const WidgetID kComparisonWidgets[] = {
    kVLDtFlLstCompareFileWidgetID,       kVLDtFlLstCompareFolderButtonWidgetID,
    kVLDtFlLstCompareFolderTextWidgetID, kVLDtFlLstDataSideWidgetID,
    kVLDtFlLstStateFilterWidgetID,
};

static InterfacePtr<IVLDataDiff> queryDifferenceModel()
{
    // Null when the workspace has no comparison model; every caller checks before use.
    return InterfacePtr<IVLDataDiff>(QuerySessionWorkspace(), UseDefaultIID());
}

// The file of the list's selected entry among the files the list shows; empty when nothing is
// selected.
static IDFile selectedFile(const IPMUnknown* owner, WidgetID listID,
                           const std::vector<IDFile>& files)
{
    // A negative index (no selection) or one past the remembered files gives an empty IDFile. An
    // index is only meaningful against the vector from that list's latest fill.
    const int32 index = W::GetDropDownSelection(owner, listID);
    return index >= 0 && static_cast<std::size_t>(index) < files.size() ? files[index] : IDFile();
}

class DataFileListPanel : public CPMUnknown<IDataFileListPanel> {
public:
    explicit DataFileListPanel(IPMUnknown* boss) : CPMUnknown<IDataFileListPanel>(boss) {}

    void UpdatePanel() override
    {
        InterfacePtr<IVLDataDiff> diff = queryDifferenceModel();
        // Without a model the mode counts as 0: the comparison widgets are disabled and the
        // compare box is left as it is.
        const int16 mode = diff ? diff->GetSourceMode() : 0;
        if (diff) {
            W::SetTriStateControlData(this, kVLDtFlLstCompareBoxWidgetID,
                                      mode != 0 ? ITriStateControlData::kSelected
                                                : ITriStateControlData::kUnselected,
                                      kTrue, kFalse);
        }
        for (WidgetID widget : kComparisonWidgets) {
            W::EnableWidget(this, widget, mode != 0 ? kTrue : kFalse);
        }
        if (mode != 0) {
            // A non-zero mode implies the model exists, so dereferencing it is sound here.
            FillComparison(*diff);
        }
        // The session's own list is filled whether or not a comparison is on.
        FillSessionData();
        if (diff) {
            const IVLDataDiff::DiffOptions options = diff->GetDiffOptions();
            // The options' first and second values are used directly as the drop-down indices of
            // the data side and the state filter.
            W::SelectDropDownItem(this, kVLDtFlLstDataSideWidgetID,
                                  static_cast<int32>(options.first), kTrue, kFalse);
            W::SelectDropDownItem(this, kVLDtFlLstStateFilterWidgetID,
                                  static_cast<int32>(options.second), kTrue, kFalse);
        }
    }

    IDFile GetSelectedDiffFile() const override
    {
        return selectedFile(this, kVLDtFlLstCompareFileWidgetID, mComparisonFiles);
    }

    IDFile GetSelectedDataFile() const override
    {
        return selectedFile(this, kVLDtFlLstDataFileWidgetID, mDataFiles);
    }

    void SetDiffTargetFile(const IDFile& file) override
    {
        if (InterfacePtr<IVLDataDiff> diff = queryDifferenceModel()) {
            // Only the file's name is stored as the comparison target, not its folder.
            diff->SetTargetName(file.GetFileName());
        }
    }

    void ChooseDataFolder() override
    {
        PMString title("0x3b7c00kVLSetDataFolderMessageKey", PMString::kTranslateDuringCall);
        title.SetTranslatable(kFalse);
        SDKFolderChooser chooser;
        chooser.SetTitle(title);
        chooser.ShowDialog();
        const IDFile folder = chooser.GetIDFile();
        InterfacePtr<IVLDataDiff> diff = queryDifferenceModel();
        // A cancelled dialog, an empty folder or a missing model leaves the comparison unchanged.
        if (!chooser.IsChosen() || folder.IsEmpty() || !diff) {
            return;
        }
        diff->SetDataFile(folder);
        // The list is refilled before reading its selection. The stored target then becomes the
        // entry the new list selects: the old target when the folder has it, else the first file,
        // or empty for an empty folder.
        FillComparison(*diff);
        SetDiffTargetFile(GetSelectedDiffFile());
    }

private:
    // The comparison folder's files (the target selected, else the first) and its path.
    void FillComparison(const IVLDataDiff& diff)
    {
        const IDFile folder = diff.GetDataFile();
        mComparisonFiles =
            FillDataFileList(this, kVLDtFlLstCompareFileWidgetID, folder, diff.GetTargetName(),
                             MissingNameSelection::kFirstEntry);
        SetPathText(kVLDtFlLstCompareFolderTextWidgetID, folder);
    }

    // The session's data folder's files and its path. Only the loaded file is selected: a file
    // the list does not show (a CSV file), or none, leaves the list without selection.
    void FillSessionData()
    {
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (!data) {
            return;
        }
        const PMString& folderText = data->GetDataFolder();
        // Empty folder text gives an empty IDFile instead of building one from "".
        const IDFile folder = folderText.empty() ? IDFile() : IDFile(folderText);
        mDataFiles = FillDataFileList(this, kVLDtFlLstDataFileWidgetID, folder,
                                      data->GetDataFileName(), MissingNameSelection::kNothing);
        SetPathText(kVLDtFlLstDataFolderTextWidgetID, folder);
    }

    void SetPathText(WidgetID widgetID, const IDFile& folder)
    {
        InterfacePtr<ITextControlData> text(W::FindWidget(this, widgetID), UseDefaultIID());
        if (text) {
            PMString path(folder.GetPOSIXPath());
            path.SetTranslatable(kFalse);
            text->SetString(path, kTrue, kTrue);
        }
    }

    // Parallel to the comparison drop-down's entries, index for index, as of its last fill.
    std::vector<IDFile> mComparisonFiles;
    // Parallel to the data file drop-down's entries, index for index, as of its last fill.
    std::vector<IDFile> mDataFiles;
};

CREATE_PMINTERFACE(DataFileListPanel, kDataFileListPanelImpl);
