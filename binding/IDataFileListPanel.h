#pragma once

#include "host/core/IPMUnknown.h"
#include "resources/VLID.h"

// The data-file list panel's own operations, on the panel (widget kVLDataFileListPanelWidgetID).
class IDataFileListPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATAFILELISTPANEL;

    // Asks the user for a data folder; a chosen folder becomes the panel's data folder and its
    // list is rebuilt, a cancel changes nothing.
    virtual void ChooseDataFolder() = 0;
};
