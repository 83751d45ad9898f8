#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/xml/IXMLElementCmdData.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/document/xml/XMLTextEdits.h"

namespace host {

// The element commands, each with IXMLElementCmdData (see XMLStructureEdits.h for what each
// change does and refuses; a refusal fails the command with 1 and changes nothing). Each is one
// undo step, and undo restores elements under their UIDs with their content's links.
//
// Item list: the element acted on (create: the parent before Do, the new element after).
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do, when the data's notify flag is
// set, the command's class on protocol IID_IDOCUMENT, changed-by the command.
class XMLElementCmd : public Command {
public:
    explicit XMLElementCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IXMLElementCmdData> data(this, UseDefaultIID());
        std::string cause;
        if (!data || Change(*data, cause) != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure, cause);
        }
    }
    void DoNotify() override;

    // The change; on a refusal `cause` says why, when the change can tell.
    [[nodiscard]] virtual ErrorCode Change(IXMLElementCmdData& data, std::string& cause) = 0;
};

void XMLElementCmd::DoNotify()
{
    InterfacePtr<IXMLElementCmdData> data(this, UseDefaultIID());
    const Boss* boss = Boss::FromInterface(this);
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    if (data && data->Get().mNotify && boss && notify) {
        notify->NotifyDocumentObservers(*GetItemList(), boss->GetClass(), IID_IDOCUMENT, this);
    }
}

// kCreateElementCmdBoss: a new element (tag, content, parent, index).
class CreateElementCmd final : public XMLElementCmd {
public:
    explicit CreateElementCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& cause) override
    {
        const XMLElementCmdArguments& arguments = data.Get();
        XMLReference created;
        const ErrorCode result =
            CreateElement(arguments.mTag, arguments.mContent, arguments.mParent, arguments.mIndex,
                          created, &cause);
        if (result == kSuccess) {
            data.SetCreated(created);
            SetItemList(UIDList(created.GetUIDRef()));
        }
        return result;
    }
    PMString* CreateName() override { return new PMString("New Element"); }
};

// kCreateTextElementCmdBoss: a new element over a story's text (tag, story, start, end).
class CreateTextElementCmd final : public XMLElementCmd {
public:
    explicit CreateTextElementCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& cause) override
    {
        const XMLElementCmdArguments& arguments = data.Get();
        XMLReference created;
        const ErrorCode result = CreateTextElement(
            arguments.mTag, arguments.mStory, arguments.mStart, arguments.mEnd, created, &cause);
        if (result == kSuccess) {
            data.SetCreated(created);
            SetItemList(UIDList(created.GetUIDRef()));
        }
        return result;
    }
    PMString* CreateName() override { return new PMString("New Element"); }
};

// kTagTableCmdBoss: tags a table and its cells (table, table tag, cell tag).
class TagTableCmd final : public XMLElementCmd {
public:
    explicit TagTableCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& /*cause*/) override
    {
        const XMLElementCmdArguments& arguments = data.Get();
        XMLReference created;
        const ErrorCode result =
            TagTable(arguments.mTable, arguments.mTag, arguments.mCellTag, created);
        if (result == kSuccess) {
            data.SetCreated(created);
            SetItemList(UIDList(created.GetUIDRef()));
        }
        return result;
    }
    PMString* CreateName() override { return new PMString("Tag Table"); }
};

// kSetElementTagCmdBoss: the element's new tag.
class SetElementTagCmd final : public XMLElementCmd {
public:
    explicit SetElementTagCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& cause) override
    {
        return SetElementTag(data.Get().mElement, data.Get().mTag, &cause);
    }
    PMString* CreateName() override { return new PMString("Retag Element"); }
};

// kSetElementAttributeCmdBoss: an attribute (name, value) of the element.
class SetElementAttributeCmd final : public XMLElementCmd {
public:
    explicit SetElementAttributeCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& cause) override
    {
        return SetElementAttribute(data.Get().mElement, data.Get().mName, data.Get().mValue,
                                   &cause);
    }
    PMString* CreateName() override { return new PMString("Set Attribute"); }
};

// kRemoveElementCmdBoss: removes the element (see IXMLElementCommands::RemoveElement for the
// flags); a false "keep content" is refused.
class RemoveElementCmd final : public XMLElementCmd {
public:
    explicit RemoveElementCmd(IPMUnknown* boss) : XMLElementCmd(boss) {}

protected:
    ErrorCode Change(IXMLElementCmdData& data, std::string& cause) override
    {
        const XMLElementCmdArguments& arguments = data.Get();
        if (!arguments.mKeepContent) {
            cause = "an element's content stays when the element is removed";
            return kFailure;
        }
        return RemoveElement(arguments.mElement, arguments.mRemoveChildren != kFalse,
                             arguments.mRemoveEmptiedParent != kFalse);
    }
    PMString* CreateName() override { return new PMString("Remove Element"); }
};

HOST_REGISTER_IMPLEMENTATION(CreateElementCmd, kCreateElementCmdImpl);
HOST_REGISTER_IMPLEMENTATION(CreateTextElementCmd, kCreateTextElementCmdImpl);
HOST_REGISTER_IMPLEMENTATION(TagTableCmd, kTagTableCmdImpl);
HOST_REGISTER_IMPLEMENTATION(SetElementTagCmd, kSetElementTagCmdImpl);
HOST_REGISTER_IMPLEMENTATION(SetElementAttributeCmd, kSetElementAttributeCmdImpl);
HOST_REGISTER_IMPLEMENTATION(RemoveElementCmd, kRemoveElementCmdImpl);

}  // namespace host
