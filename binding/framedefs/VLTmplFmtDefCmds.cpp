/*
 * Turns frame-definition and overset-option edits into processed host commands rather than direct
 * writes. Each element setter creates its command boss, names the element as its item and links
 * the element through the boss's IVLDataField. It then puts the value in the boss's IBoolData or
 * IIntData and processes the command. Overset edits target the frame's UID instead and let a
 * callback fill the boss's IvlOversetOptionItemData. The command's own Do reads back whatever is
 * set here, so all of it must be in place before ProcessCommand.
 */
#include "binding/interfaces/IVLDataField.h"
#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IIntData.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <functional>

namespace {

// Creates the command of `commandClass` for the element, links it to the element, sets the
// value in its Data (IBoolData or IIntData) and processes it; 1 for the nil element or a boss
// without the link or the data.
template <class Data, class Value>
ErrorCode ProcessElementCommand(ClassID commandClass, const XMLReference& element, Value value)
{
    // A nil element is rejected before any command is created.
    if (element == kInvalidXMLReference) {
        return kFailure;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    if (!command) {
        return kFailure;
    }
    // The command gets both its item list and the IVLDataField link; the command finds its element
    // through the link.
    command->SetItemList(UIDList(element.GetUIDRef()));
    InterfacePtr<IVLDataField> link(command, UseDefaultIID());
    InterfacePtr<Data> data(command, UseDefaultIID());
    if (!link || !data) {
        return kFailure;
    }
    link->SetXMLReference(element);
    // Set before processing because the command reads the value while it runs; a boss lacking the
    // link or the data returns failure without being processed.
    data->Set(value);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode ProcessFlagCommand(ClassID commandClass, const XMLReference& element, bool16 flag)
{
    return ProcessElementCommand<IBoolData>(commandClass, element, flag);
}

ErrorCode ProcessIntCommand(ClassID commandClass, const XMLReference& element, int32 value)
{
    return ProcessElementCommand<IIntData>(commandClass, element, value);
}

// Creates the overset command of `commandClass` on the frame, lets `fill` set its data and
// processes it; 1 for a boss without the data.
ErrorCode ProcessOversetCommand(ClassID commandClass, const UIDRef& frame,
                                const std::function<void(IvlOversetOptionItemData&)>& fill)
{
    // Unlike the element path, the frame reference is not checked before the command is created.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    if (!command) {
        return kFailure;
    }
    command->SetItemList(UIDList(frame));
    InterfacePtr<IvlOversetOptionItemData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    // The callback runs synchronously before processing, so lambdas capturing the caller's
    // arguments by reference stay valid.
    fill(*data);
    return CmdUtils::ProcessCommand(command);
}

}  // namespace

class VLTmplFmtDefCmds : public CPMUnknown<IvlTmplFmtDefCmds> {
public:
    explicit VLTmplFmtDefCmds(IPMUnknown* boss) : CPMUnknown<IvlTmplFmtDefCmds>(boss) {}

    // The three delete-blank-item setters all process the same command class.
    ErrorCode SetTextFieldDeleteBlankItemFlag(const XMLReference& element, bool16 flag) override
    {
        return ProcessFlagCommand(kVLTFDSetDeleteBlankItemFlgCmdBoss, element, flag);
    }
    ErrorCode SetTextFrmDeleteBlankItemFlag(const XMLReference& element, bool16 flag) override
    {
        return ProcessFlagCommand(kVLTFDSetDeleteBlankItemFlgCmdBoss, element, flag);
    }
    ErrorCode SetImgFrmDeleteBlankItemFlag(const XMLReference& element, bool16 flag) override
    {
        return ProcessFlagCommand(kVLTFDSetDeleteBlankItemFlgCmdBoss, element, flag);
    }
    ErrorCode SetDeleteBlankLineFlag(const XMLReference& element, bool16 flag) override
    {
        return ProcessFlagCommand(kVLTFDSetDeleteBlankLineFlgCmdBoss, element, flag);
    }
    ErrorCode SetAutoAppendLF(const XMLReference& element, bool16 flag) override
    {
        return ProcessFlagCommand(kVLTFDSetAutoAppendLFCmdBoss, element, flag);
    }
    ErrorCode SetImgPlaceIndex(const XMLReference& element, PMRect::PointIndex index) override
    {
        // The point index travels as an int32 through IIntData, and the img-place-index command
        // casts it back to a PMRect::PointIndex.
        return ProcessIntCommand(kVLTFDSetImgPlaceIndexCmdBoss, element, index);
    }
    ErrorCode SetImgScaleType(const XMLReference& element, int32 type) override
    {
        return ProcessIntCommand(kVLTFDSetImgScaleTypeCmdBoss, element, type);
    }
    ErrorCode SetFrameResizeOption(const XMLReference& element, int32 option) override
    {
        return ProcessIntCommand(kVLTFDSetFrameResizeOptionCmdBoss, element, option);
    }

    ErrorCode AddOversetOptionItem(const UIDRef& frame, const VLOversetOptionItem& item) override
    {
        // Add and delete fill the data the same way; only the command class decides what happens
        // to the item.
        return ProcessOversetCommand(kVLAddOversetOptionItemCmdBoss, frame,
                                     [&](IvlOversetOptionItemData& data) { data.SetItem(item); });
    }
    ErrorCode ModifyOversetOptionItem(const UIDRef& frame, int32 index,
                                      const VLOversetOptionItem& item) override
    {
        // The index selects the existing item in the frame's option list that the command is to
        // replace.
        return ProcessOversetCommand(
            kVLModifyOversetOptionItemCmdBoss, frame,
            [&](IvlOversetOptionItemData& data) { data.SetItemAt(index, item); });
    }
    ErrorCode DeleteOversetOptionItem(const UIDRef& frame, const VLOversetOptionItem& item) override
    {
        return ProcessOversetCommand(kVLDeleteOversetOptionItemCmdBoss, frame,
                                     [&](IvlOversetOptionItemData& data) { data.SetItem(item); });
    }
};

CREATE_PMINTERFACE(VLTmplFmtDefCmds, kVLTmplFmtDefCmdsImpl);
