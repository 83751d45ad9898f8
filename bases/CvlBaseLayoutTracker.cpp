/*
 * Makes a press in a layout view first switch the view to the spread under it, then on release
 * hands the release point, in pasteboard coordinates, to NotifyEndTracking. The switch goes
 * through the host's set-spread command and is followed by Initialize only when it happened.
 */
#include "bases/CvlBaseLayoutTracker.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/events/IMousePosition.h"
#include "host/ui/tools/ILayoutCmdData.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ILayoutUIUtils.h"
#include "host/ui/tools/ILayoutUtils.h"
#include "host/ui/widgets/IControlView.h"

bool16 CvlBaseLayoutTracker::BeginTracking(IEvent* e)
{
    // The generic CTracker start is used here, not CLayoutTracker's; if it refuses, nothing else
    // runs.
    if (!CTracker::BeginTracking(e)) {
        return kFalse;
    }
    if (MakeSpreadUnderPressCurrent()) {
        Initialize(e);
    }
    return kTrue;
}

bool CvlBaseLayoutTracker::MakeSpreadUnderPressCurrent()
{
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    InterfacePtr<ILayoutUtils> layoutUtils(UtilsBoss::QueryUtils<ILayoutUtils>());
    if (!layoutData || !layoutUtils) {
        return false;
    }
    const UIDRef spread = layoutUtils->FindSpreadAt(GetStartPoint(), layoutData);
    // No spread at the start point, or the spread already current, means no command and no
    // re-initialization.
    if (spread == UIDRef::gNull || spread == layoutData->GetSpreadRef()) {
        return false;
    }
    InterfacePtr<ICommand> setSpread(CmdUtils::CreateCommand(kSetSpreadCmdBoss));
    InterfacePtr<ILayoutCmdData> commandData(setSpread, UseDefaultIID());
    if (!commandData) {
        return false;
    }
    commandData->Set(layoutData->GetDocumentRef(), layoutData);
    UIDList items(spread.GetDataBase());
    items.Insert(spread.GetUID());
    setSpread->SetItemList(items);
    // The command's result is ignored: true is answered once the command has been processed.
    static_cast<void>(CmdUtils::ProcessCommand(setSpread));
    return true;
}

bool16 CvlBaseLayoutTracker::EndTracking(IEvent* e)
{
    if (!CLayoutTracker::EndTracking(e)) {
        return kFalse;
    }
    InterfacePtr<ILayoutUIUtils> uiUtils(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    const PMPoint global = GetMousePosition();
    // Without layout UI utilities the global point is passed on unconverted.
    const PMPoint where = uiUtils ? uiUtils->GlobalToPasteboard(GetControlView(), global) : global;
    NotifyEndTracking(where, where, kTrackingEffect);
    return kTrue;
}
