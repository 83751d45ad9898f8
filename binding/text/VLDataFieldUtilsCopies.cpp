/*
 * Copies and removes data-field elements. An element with a content frame is copied by duplicating
 * the frame in place with the layout duplicate command, and the copy's element is then looked up
 * through the facade. An element without a frame is copied as XML only, with the XML duplication
 * command placing the copy right after the original. Deleting removes the element's frame with the
 * delete command.
 */
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/text/VLDataFieldUtils.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IDuplicateCmdData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLDuplicateCmdData.h"

namespace {

// The element's copy made by the element duplication command, placed after it in its parent.
XMLReference DuplicateInParent(const XMLReference& element)
{
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    if (!instance) {
        return XMLReference();
    }
    const XMLReference parent = instance->GetParent();
    InterfacePtr<IIDXMLElement> parentInstance(parent.Instantiate());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDuplicateXMLElementCmdBoss));
    InterfacePtr<IXMLDuplicateCmdData> data(command, UseDefaultIID());
    if (!parentInstance || !data) {
        return XMLReference();
    }
    data->Set(element);
    // The copy's index is one past the original's among the parent's children.
    data->Set(parent, parentInstance->FindChild(element) + 1);
    // A command that succeeds but makes no element still counts as failure.
    if (CmdUtils::ProcessCommand(command) != kSuccess || data->GetNewElements().empty()) {
        return XMLReference();
    }
    return data->GetNewElements().front();
}

}  // namespace

UIDRef DuplicatePageItem(const UIDRef& item)
{
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDuplicateCmdBoss));
    InterfacePtr<IDuplicateCmdData> data(command, UseDefaultIID());
    if (!hierarchy || !data) {
        return UIDRef::gNull;
    }
    data->Set(command, new UIDList(item), UIDRef(item.GetDataBase(), hierarchy->GetParentUID()), 0);
    // A zero offset puts the copy exactly over the original.
    data->SetOffset(PMPoint(0, 0));
    if (CmdUtils::ProcessCommand(command) != kSuccess) {
        return UIDRef::gNull;
    }
    const UIDList* made = command->GetItemList();
    // Only the first item the command made is answered.
    return made != nullptr && !made->IsEmpty() ? made->GetRef(0) : UIDRef::gNull;
}

XMLReference VLDataFieldUtils::DuplicateElement(const XMLReference& element)
{
    // Elements without a content frame are copied in the XML structure only.
    const UIDRef frame = VL::DataFieldElement(element).GetContentPageItemRef();
    if (frame == UIDRef::gNull) {
        return DuplicateInParent(element);
    }
    const UIDRef copy = DuplicatePageItem(frame);
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    // The element is found from the new frame, so a failed copy or a missing facade answers nil.
    return copy != UIDRef::gNull && facade ? facade->GetItemElement(copy) : XMLReference();
}

ErrorCode VLDataFieldUtils::DeleteElementFrame(const XMLReference& element)
{
    const UIDRef frame = VL::DataFieldElement(element).GetContentPageItemRef();
    // An element with no frame has nothing to delete and fails.
    if (frame == UIDRef::gNull) {
        return kFailure;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!command) {
        return kFailure;
    }
    command->SetItemList(UIDList(frame));
    return CmdUtils::ProcessCommand(command);
}
