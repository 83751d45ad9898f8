/*
 * Implements the image list panel's steps over its widgets and the session data. InitPanel reads
 * the search history from its file into the combo and fills the format list, then the file name
 * list for the formats selected there. mFormats is shared by FillFormatList and FillFileNameList,
 * so the formats must be filled before the file names. RefreshImageList rebuilds the tree's rows
 * from the chosen file name and the search text. RememberFilterText writes the history back unless
 * FillFilterList decided to keep the file it found.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/HostFileWriter.h"
#include "config/IConfigData.h"
#include "config/IFormatDefData.h"
#include "config/IvlImageData.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/VLImgFilterLstFileMgr.h"
#include "host/core/files/IDPath.h"
#include "host/core/files/SettingsFileAside.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "layouttools/images/IImageListPanel.h"
#include "layouttools/images/IImgLstViewDataModel.h"
#include "layouttools/images/ImgNodeIDClass.h"

#include <string>
#include <vector>

using W = CvlBaseWidgetObserver;

namespace {

// Shown first in a list of two or more entries; chosen, it stands for every entry.
const char* const kAllEntry = "ALL";

// "imageFilter.lst" in the plug-in resources folder, as a POSIX path; empty without one.
std::string FilterListPath()
{
    InterfacePtr<IConfigData> config(QuerySessionWorkspace(), UseDefaultIID());
    if (!config) {
        return std::string();
    }
    const IDPath folder(WideString(config->GetPluginResourcesFolder()), IDPath::kHostPathType);
    std::string text = IDFileToUTF8Path(folder);
    // Everything before the first '/' is dropped, so the path starts at that slash; a text without
    // '/' is kept whole.
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) {
        text = text.substr(slash);
    }
    return text + "/" + VLImgFilterLstFileMgr::GetFileName();
}

PMString Untranslated(const std::string& utf8)
{
    PMString text = ConvertToPMString(utf8);
    text.SetTranslatable(kFalse);
    return text;
}

// The entries shown in a list: "ALL" first when there are two or more; the first selected.
void FillList(const IPMUnknown* owner, WidgetID widgetID, const std::vector<std::string>& names)
{
    InterfacePtr<IStringListControlData> list(W::FindWidget(owner, widgetID), UseDefaultIID());
    if (!list) {
        return;
    }
    // Cleared first: with no names the list ends empty and nothing is selected.
    list->Clear(kFalse, kFalse);
    for (const std::string& name : names) {
        list->AddString(Untranslated(name), IStringListControlData::kEnd, kFalse, kFalse);
    }
    if (names.size() >= 2) {
        // Inserted at index 0 after the names, so names {a, b} become ALL, a, b.
        list->AddString(Untranslated(kAllEntry), 0, kFalse, kFalse);
    }
    if (!names.empty()) {
        W::SelectDropDownItem(owner, widgetID, 0, kTrue, kFalse);
    }
}

}  // namespace

// The image list panel's logic; see IImageListPanel.
class ImageListPanel : public CPMUnknown<IImageListPanel> {
public:
    explicit ImageListPanel(IPMUnknown* boss) : CPMUnknown<IImageListPanel>(boss) {}

    void InitPanel() override
    {
        FillFilterList();
        FillFormatList();
        FillFileNameList();
    }

    void FillFormatList() override
    {
        // Cleared first, so without format data both the list and the formats FillFileNameList
        // reads end empty; the format pointers are never deleted here.
        mFormats.clear();
        InterfacePtr<IFormatDefData> formats(QuerySessionWorkspace(), UseDefaultIID());
        if (formats) {
            mFormats = formats->GetFormatFields();
        }
        std::vector<std::string> names;
        for (const TF::Format* format : mFormats) {
            names.push_back(format->getName());
        }
        FillList(this, kImgLstFormatDropDownWidgetID, names);
    }

    void FillFileNameList() override
    {
        int32 index = W::GetDropDownSelection(this, kImgLstFormatDropDownWidgetID);
        if (mFormats.size() > 1) {
            // The list index is shifted onto mFormats: with three formats, selection 0 ("ALL")
            // gives -1 and selection 2 gives mFormats[1]; with one format there is no "ALL" and
            // selection 0 is mFormats[0].
            --index;  // past "ALL"
        }
        std::vector<TF::Format*> chosen;
        // A negative index chooses every format; an index past the end chooses none.
        if (index < 0) {
            chosen = mFormats;
        } else if (index < static_cast<int32>(mFormats.size())) {
            chosen.push_back(mFormats[static_cast<std::size_t>(index)]);
        }
        InterfacePtr<IvlImageData> images(QuerySessionWorkspace(), UseDefaultIID());
        // Without image data the list gets no file names.
        const std::vector<std::string> names =
            images ? images->GetImageFileNames(chosen) : std::vector<std::string>();
        FillList(this, kImgLstFileNameDropDownWidgetID, names);
    }

    void RememberFilterText() override
    {
        IControlView* combo = W::FindWidget(this, kImgLstFilterComboWidgetID);
        InterfacePtr<IStringListControlData> history(combo, UseDefaultIID());
        const PMString text = GetFilterText();
        if (!history || text.IsEmpty()) {
            return;
        }
        // GetIndex finds where the text already is: at 0 nothing moves, further down it is removed
        // and put on top, absent it is just put on top; history {a, b, c} with "c" becomes {c, a,
        // b}.
        const int32 index = history->GetIndex(text);
        if (index != 0) {
            if (index > 0) {
                history->RemoveString(index, kFalse, kFalse);
            }
            history->AddString(text, 0, kFalse, kFalse);
        }
        std::vector<std::string> entries;
        for (int32 i = 0; i < history->Length(); ++i) {
            entries.push_back(ConvertToUtf8String(history->GetString(i)));
        }
        // The history is what its file can hold, so that the next session reads it back: the
        // oldest texts go once it would pass the file's limit.
        const std::vector<std::string> kept = VLImgFilterLstFileMgr::EntriesThatFit(entries);
        if (kept != entries) {
            entries = kept;
            // The list is rebuilt only when trimming dropped entries, so it matches what is saved.
            history->Clear(kFalse, kFalse);
            for (const std::string& entry : entries) {
                history->AddString(Untranslated(entry), IStringListControlData::kEnd, kFalse,
                                   kFalse);
            }
        }
        // A file that could not be read stays as it was: its history is not lost to this one.
        if (mFilterFileKept) {
            return;
        }
        // A history that cannot be written is kept in the list for this session, the file as
        // it was, and the host's problems say why.
        HostFileWriter files;
        std::string error;
        // A nonzero result from WriteFile is a failed write; error then holds the manager's
        // reason.
        if (VLImgFilterLstFileMgr(&files).WriteFile(FilterListPath(), entries, error) != 0) {
            host::ReportFileProblem("the image filter history is not saved: " + error);
        }
    }

    void RefreshImageList() override
    {
        IControlView* tree = W::FindWidget(this, kImgLstTreeViewWidgetID);
        InterfacePtr<IImgLstViewDataModel> model(tree, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> manager(tree, UseDefaultIID());
        InterfacePtr<IvlImageData> images(QuerySessionWorkspace(), UseDefaultIID());
        // The tree view manager is optional; without the model or the image data the rows stay as
        // they were.
        if (!model || !images) {
            return;
        }
        TF::Record* record = images->GetImageRecord();
        // Built even without a record, which leaves the model with no rows.
        model->BuildImageList(record, ChosenFileName(), GetFilterText());
        if (manager) {
            manager->ClearTree(kFalse);
            // The old nodes are dropped, then the root is set again so the tree takes the model's
            // new rows.
            manager->ChangeRoot(kTrue);
        }
        if (record == nullptr) {
            // Without a record the count text keeps its last value.
            return;
        }
        int32 imageCount = 0;
        for (const TF::FieldBase* node : record->getDescendants()) {
            // Counts every image-file field below the record, filtered or not, so the text reads
            // for example "3 / 10" when the filters keep 3 of 10 images.
            imageCount += dynamic_cast<const TF::ImageFileField*>(node) != nullptr ? 1 : 0;
        }
        const int32 listed = model->GetChildCount(model->GetRootName());
        InterfacePtr<ITextControlData> count(W::FindWidget(this, kImgLstCountTextWidgetID),
                                             UseDefaultIID());
        if (count) {
            count->SetString(
                Untranslated(std::to_string(listed) + " / " + std::to_string(imageCount)));
        }
    }

    void Reserved1() override {}
    void Reserved2() override {}

    PMString GetFilterText() const override
    {
        InterfacePtr<ITextControlData> combo(W::FindWidget(this, kImgLstFilterComboWidgetID),
                                             UseDefaultIID());
        // A missing combo gives an empty text, which RememberFilterText ignores.
        PMString text = combo ? combo->GetString() : PMString();
        text.SetTranslatable(kFalse);
        return text;
    }

    TF::ImageFileField* GetSelectedImageField() const override
    {
        InterfacePtr<ITreeViewController> controller(W::FindWidget(this, kImgLstTreeViewWidgetID),
                                                     UseDefaultIID());
        if (!controller) {
            return nullptr;
        }
        const NodeIDList selected = controller->GetSelectedItems();
        // No selection and several selected rows both give null.
        if (selected.size() != 1) {
            return nullptr;
        }
        TreeNodePtr<ImgNodeIDClass> image(selected.front());
        return image ? image->GetField() : nullptr;
    }

    int32 Reserved3() override { return 0; }
    int32 Reserved4() override { return 0; }

private:
    void FillFilterList()
    {
        InterfacePtr<IStringListControlData> history(
            W::FindWidget(this, kImgLstFilterComboWidgetID), UseDefaultIID());
        if (!history) {
            return;
        }
        std::vector<std::string> entries;
        std::string error;
        HostFileReader reader;
        const std::string path = FilterListPath();
        const std::int32_t read =
            VLImgFilterLstFileMgr(nullptr, &reader).ReadFile(path, entries, error);
        // Set only for an unreadable file; the too-large case below sets it again.
        mFilterFileKept = read == VLImgFilterLstFileMgr::kNotReadable;
        if (read == VLImgFilterLstFileMgr::kTooLarge) {
            // A file too large to be a history is no list this panel wrote: it is put aside,
            // never overwritten by the history saved later.
            std::string aside;
            std::string reason;
            // Once put aside, the path is free for the history saved later; if moving fails the
            // file is kept and never written this session.
            mFilterFileKept = !host::PutSettingsFileAside(path, aside, reason);
            error += mFilterFileKept ? "; it cannot be moved aside (" + reason +
                                           "), so it stays as it is and is not replaced"
                                     : "; kept as \"" + aside + "\"";
        }
        // Any error text, from ReadFile or the put-aside step, is reported once.
        if (!error.empty()) {
            host::ReportFileProblem(
                std::string("the image filter history is not read") +
                (read == VLImgFilterLstFileMgr::kNotReadable ? " and is kept as it is: " : ": ") +
                error);
        }
        // The combo is refilled with whatever entries ReadFile left, in file order, even after an
        // error.
        history->Clear(kFalse, kFalse);
        for (const std::string& entry : entries) {
            history->AddString(Untranslated(entry), IStringListControlData::kEnd, kFalse, kFalse);
        }
    }

    // The chosen file name, when one other than the first entry of two or more is chosen.
    PMString ChosenFileName() const
    {
        InterfacePtr<IStringListControlData> names(
            W::FindWidget(this, kImgLstFileNameDropDownWidgetID), UseDefaultIID());
        const int32 index = W::GetDropDownSelection(this, kImgLstFileNameDropDownWidgetID);
        // Names {ALL, a.jpg, b.jpg} with selection 2 give "b.jpg"; a list of one entry or
        // selection 0 gives an empty name, which filters nothing.
        if (!names || names->Length() <= 1 || index <= 0) {
            return PMString();
        }
        return names->GetString(index);
    }

    // Format pointers from the format data, in list order without "ALL"; FillFileNameList maps the
    // format list's selection onto them.
    std::vector<TF::Format*> mFormats;
    // The filter file is there but could not be read: this session does not replace it.
    bool mFilterFileKept = false;
};

CREATE_PMINTERFACE(ImageListPanel, kImageListPanelImpl);
