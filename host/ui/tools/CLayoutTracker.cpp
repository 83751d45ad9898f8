/*
 * Provides the layout tracker base. Initialize records the view's current spread.
 * MakeSpreadUnderStartCurrent switches the view to the spread under the press by running a
 * set-spread command, so a tracker that calls it before Initialize records the new spread.
 */
#include "host/ui/tools/CLayoutTracker.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/tools/ILayoutCmdData.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ILayoutUtils.h"
#include "host/ui/widgets/IControlView.h"

void CLayoutTracker::Initialize(IEvent* /*e*/)
{
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    // Without layout data on the view, the tracked spread stays gNull.
    mSpread = layoutData ? layoutData->GetSpreadRef() : UIDRef::gNull;
}

bool16 CLayoutTracker::EndTracking(IEvent* e)
{
    return CTracker::EndTracking(e);
}

void CLayoutTracker::NotifyEndTracking(const PMPoint& /*start*/, const PMPoint& /*end*/,
                                       int32 /*effect*/)
{}

bool CLayoutTracker::MakeSpreadUnderStartCurrent()
{
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    if (!layoutData || !utils) {
        return false;
    }
    const UIDRef spread = utils->FindSpreadAt(GetStartPoint(), layoutData);
    // Returning here means no command runs, either because no spread lies under the start point or
    // because that spread is already current.
    if (spread == UIDRef::gNull || spread == layoutData->GetSpreadRef()) {
        return false;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSpreadCmdBoss));
    InterfacePtr<ILayoutCmdData> data(command, UseDefaultIID());
    if (!data) {
        return false;
    }
    data->Set(layoutData->GetDocumentRef(), layoutData);
    command->SetItemList(UIDList(spread));
    return CmdUtils::ProcessCommand(command) == kSuccess;
}
