#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The template list panel's logic (on the panel boss): fills the panel from the workspace's
// ITmplFileListData. Each step does nothing when the data or its widget is missing.
class ITmplFileLstPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITMPLFILELSTPANEL;

    // UpdateFolderAndList, ApplyPreviewStyle and UpdateSelectedTemplate, in this order.
    virtual void RefreshAll() = 0;
    // Shows the template folder's path and lists the folder again.
    virtual void UpdateFolderAndList() = 0;
    // Rows of style 2 (with a preview) while the preview flag is on, else of style 1; the
    // panel's height is fitted to whole rows of the new height.
    virtual void ApplyPreviewStyle() = 0;
    // The first selected row's file becomes the selected template; no row, or a row without a
    // path, leaves the selected template as it was.
    virtual void UpdateSelectedTemplate() = 0;
};
