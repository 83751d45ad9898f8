/*
 * Finds the image list panel's view through the host's panel utilities, then asks it or its tree
 * widget for the wanted interface.
 */
#include "layouttools/images/ImageListPanelLookup.h"

#include "bases/vlBaseWidgetObserver.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"

static InterfacePtr<IControlView> QueryPanelView()
{
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    // Without the utilities or the panel the view is null, and so is each interface queried from
    // it.
    return InterfacePtr<IControlView>(panels ? panels->QueryPanelByWidgetID(kImageListPanelWidgetID)
                                             : nullptr);
}

InterfacePtr<IImageListPanel> QueryImageListPanel()
{
    InterfacePtr<IControlView> panel = QueryPanelView();
    return InterfacePtr<IImageListPanel>(panel, UseDefaultIID());
}

InterfacePtr<IImgLstViewDataModel> QueryImageListModel()
{
    InterfacePtr<IControlView> panel = QueryPanelView();
    return InterfacePtr<IImgLstViewDataModel>(
        CvlBaseWidgetObserver::FindWidget(panel.get(), kImgLstTreeViewWidgetID), UseDefaultIID());
}
