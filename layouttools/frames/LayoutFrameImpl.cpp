/*
 * Implements ILayoutFrame over one page item. SetNumber acts only on a group: it walks the group's
 * descendants that have frame data, and for each text frame among them it processes a
 * SetLayoutFrameDataCmd with the number, going on after a failure. GetNumber and GetNumberText
 * read the item's own ILayoutFrameData, so an item without it gives an empty number. GetBounds
 * gives the item's pasteboard bounds through the facade, or an empty rectangle without it.
 */
#include "layouttools/frames/LayoutFrameImpl.h"

#include "binding/interfaces/IvlFacade.h"
#include "common/HostStringConversion.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "layouttools/frames/ILayoutFrameData.h"

void LayoutFrameImpl::SetNumber(const PMString& number)
{
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    InterfacePtr<IHierarchy> hierarchy(mItem, UseDefaultIID());
    // A non-group or a missing utility does nothing and sets no error code.
    if (!types || !hierarchy || !types->IsGroup(mItem)) {
        return;
    }
    UIDList descendants(mItem.GetDataBase());
    hierarchy->GetDescendents(&descendants, IID_IFRAMEDATA);
    for (int32 i = 0; i < descendants.Length(); ++i) {
        const UIDRef label = descendants.GetRef(i);
        if (!types->IsTextFrame(label)) {
            continue;
        }
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutFrameDataCmdBoss));
        InterfacePtr<IStringData> data(command, UseDefaultIID());
        // A command without string data counts as a failure, and that label is skipped.
        if (!data) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            continue;
        }
        data->Set(number);
        command->SetItemList(UIDList(label));
        const ErrorCode result = CmdUtils::ProcessCommand(command);
        if (result != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(result);
        }
    }
}

PMString LayoutFrameImpl::GetNumber() const
{
    InterfacePtr<ILayoutFrameData> data(mItem, UseDefaultIID());
    return data ? PMString(data->GetNumber()) : PMString();
}

PMRect LayoutFrameImpl::GetBounds() const
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    return facade ? facade->GetPasteboardBounds(mItem) : PMRect();
}

std::string LayoutFrameImpl::GetNumberText() const
{
    // The UTF-8 form that ReadLayoutFrameNumber reads when numbering and sorting frames.
    return ConvertToUtf8String(GetNumber());
}
