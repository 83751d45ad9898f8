#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The data file list panel's own operations, on the panel (widget kVLDataFileListPanelWidgetID):
// the session's data folder and file, and the difference model's comparison folder, target file
// and options, as the panel's widgets show them. The panel keeps the full paths of the files its
// two lists show, in list order, refreshed whenever a list is refilled.
class IDataFileListPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATAFILELISTPANEL;

    // Brings every widget in line with the session data and the difference model: the
    // comparison's check box, and while the comparison is on its widgets (enabled, refilled),
    // else those widgets disabled with their content kept; the session's folder and files; the
    // two option words.
    virtual void UpdatePanel() = 0;
    // The file of the entry selected in the comparison list; empty when nothing is selected.
    virtual IDFile GetSelectedDiffFile() const = 0;
    // The file of the entry selected in the session's list; empty when nothing is selected.
    virtual IDFile GetSelectedDataFile() const = 0;
    // The file's name becomes the difference model's target name.
    virtual void SetDiffTargetFile(const IDFile& file) = 0;
    // Asks the user for the comparison folder; a chosen folder becomes the difference model's
    // folder, its files are listed and the selected one becomes the target. A cancel changes
    // nothing.
    virtual void ChooseDataFolder() = 0;
};
