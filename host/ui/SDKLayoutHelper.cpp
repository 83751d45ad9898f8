/*
 * Builds a text frame by filling a kNewPageItemCmdBoss command with the frame class, the parent
 * and the bounds converted into the parent's inner coordinates. It then processes the command and
 * answers the first item the command reports.
 */
#include "host/ui/SDKLayoutHelper.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/INewPageItemCmdData.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/PasteboardGeometry.h"

#include <algorithm>

UIDRef SDKLayoutHelper::CreateTextFrame(const UIDRef& parent, const PMRect& boundsInPasteboard,
                                        int32 columns) const
{
    InterfacePtr<IHierarchy> parentHierarchy(parent, UseDefaultIID());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
    InterfacePtr<INewPageItemCmdData> data(command, UseDefaultIID());
    // A parent without IHierarchy, or a command without INewPageItemCmdData, fails before any
    // command runs, so the global error code is set here.
    if (!parentHierarchy || !data) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return UIDRef::gNull;
    }
    // The parent's inner coordinates: a group's own, a spread layer's spread's.
    PMMatrix toPasteboard = ParentToPasteboardMatrix(parentHierarchy);
    // A parent with its own ITransform supplies its inner-to-pasteboard matrix in place of the one
    // from ParentToPasteboardMatrix.
    if (InterfacePtr<ITransform> transform{parentHierarchy, UseDefaultIID()}) {
        toPasteboard = transform->InnerToPasteboardMatrix();
    }
    // The inverse maps pasteboard bounds into the parent's space: with the parent's inner origin
    // at (100, 50) on the pasteboard, bounds (100,50)-(200,150) become (0,0)-(100,100).
    data->Set(kTextFrameBoss, parent, toPasteboard.Inverse().Transform(boundsInPasteboard));
    // Column counts below 1 become 1, so 0 or -3 give one column.
    data->SetColumns(std::max<int32>(columns, 1), 0.0);
    command->SetItemList(UIDList(parent));
    if (CmdUtils::ProcessCommand(command) != kSuccess) {
        return UIDRef::gNull;
    }
    // After processing, the command's item list holds the new frame first.
    return command->GetItemList()->GetRef(0);
}
