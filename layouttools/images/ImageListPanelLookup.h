#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "layouttools/images/IImageListPanel.h"
#include "layouttools/images/IImgLstViewDataModel.h"

// The session's image list panel (found through the panel utilities by its widget ID) and the
// model of its list; null when the panel, its list or the interface is missing.
InterfacePtr<IImageListPanel> QueryImageListPanel();
InterfacePtr<IImgLstViewDataModel> QueryImageListModel();
