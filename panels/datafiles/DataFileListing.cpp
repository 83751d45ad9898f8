/*
 * Scans a folder for data files and loads their names into a drop-down. FillDataFileList builds on
 * ListDataFiles, which builds on IsListedDataFileName, and the vector it answers holds the files
 * in the order their names were added, so an entry's list index is also its index in that vector.
 */
#include "panels/datafiles/DataFileListing.h"

#include "bases/vlBaseWidgetObserver.h"
#include "config/VLFileSystemIterator.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IStringListControlData.h"

static constexpr const char* kXmlExtension = ".xml";
static constexpr const char* kFormatFileName = "format.xml";

bool IsListedDataFileName(const std::string& name)
{
    // The empty check comes first because front() needs at least one character.
    if (name.empty() || name.front() == '.') {
        return false;
    }
    const std::size_t extension = name.find(kXmlExtension);
    // For "a.xml" the match is at 1 and 1 + 4 equals the size 5, so it passes; for "a.xml.bak" 5
    // is not 9, so it is rejected.
    if (extension == std::string::npos ||
        extension + std::char_traits<char>::length(kXmlExtension) != name.size()) {
        return false;
    }
    return name != kFormatFileName;
}

std::vector<IDFile> ListDataFiles(const IDFile& folder)
{
    std::vector<IDFile> files;
    if (!folder.IsDirectory()) {
        return files;
    }
    VLFileSystemIterator items(folder);
    while (items.HasNext()) {
        IDFile item = items.Next();
        if (IsListedDataFileName(item.GetFileNameUTF8())) {
            files.push_back(std::move(item));
        }
    }
    return files;
}

std::vector<IDFile> FillDataFileList(const IPMUnknown* owner, WidgetID listID, const IDFile& folder,
                                     const PMString& selectName, MissingNameSelection missing)
{
    IControlView* widget = CvlBaseWidgetObserver::FindWidget(owner, listID);
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    if (!list) {
        return {};
    }
    // The list is cleared before scanning, so a folder that is not a directory leaves it empty.
    list->Clear(kFalse, kFalse);
    std::vector<IDFile> files = ListDataFiles(folder);
    int32 selected = missing == MissingNameSelection::kFirstEntry ? 0 : -1;
    bool found = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        PMString name = files[i].GetFileName();
        name.SetTranslatable(kFalse);
        // Only the first matching entry is taken, so of two equal names the earlier one is
        // selected.
        if (!found && name == selectName) {
            selected = static_cast<int32>(i);
            found = true;
        }
        list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
    }
    widget->Invalidate();
    CvlBaseWidgetObserver::SelectDropDownItem(owner, listID, selected, kTrue, kFalse);
    return files;
}
