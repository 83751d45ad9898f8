/*
 * Turns each element edit into a processed command. Each public method fills one
 * XMLElementCmdArguments, creates the matching command boss and calls Process. Process writes the
 * arguments into the command's data and sets its item list to a target before processing. The
 * target is the element for retagging, attributes and removal, the parent for creation, the story
 * for a text element, and the table for table tagging. Methods with a created-element output read
 * it from the data after processing.
 */
#include "host/document/xml/IXMLElementCommands.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/IXMLElementCmdData.h"

namespace host {

// The host's IXMLElementCommands (kXMLElementCommandsImpl, on the utils boss): stateless.
class XMLElementCommands final : public CPMUnknown<IXMLElementCommands> {
public:
    explicit XMLElementCommands(IPMUnknown* boss) : CPMUnknown<IXMLElementCommands>(boss) {}

    ErrorCode CreateElement(const WideString& tag, UID content, const XMLReference& parent,
                            int32 index, bool16 notify, XMLReference* created) override
    {
        XMLElementCmdArguments arguments;
        arguments.mTag = tag;
        arguments.mContent = content;
        arguments.mParent = parent;
        arguments.mIndex = index;
        arguments.mNotify = notify;
        // If the boss can't be made, command and data are null and Process returns kFailure
        // without processing anything.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kCreateElementCmdBoss));
        InterfacePtr<IXMLElementCmdData> data(command, UseDefaultIID());
        const ErrorCode result = Process(command, data, arguments, parent);
        // A caller may pass null to ignore the new element. On failure it gets an empty reference
        // rather than keeping its old value. data is dereferenced only after kSuccess, which
        // Process can return only when data exists.
        if (created) {
            *created = result == kSuccess ? data->GetCreated() : XMLReference();
        }
        return result;
    }
    // The unnamed XMLReference argument is ignored; the command works from the story and the range
    // start to end.
    ErrorCode CreateTextElement(const WideString& tag, const UIDRef& story, int32 start, int32 end,
                                const XMLReference&, XMLReference* created, bool16 notify) override
    {
        XMLElementCmdArguments arguments;
        arguments.mTag = tag;
        arguments.mStory = story;
        arguments.mStart = start;
        arguments.mEnd = end;
        arguments.mNotify = notify;
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kCreateTextElementCmdBoss));
        InterfacePtr<IXMLElementCmdData> data(command, UseDefaultIID());
        const ErrorCode result =
            Process(command, data, arguments, XMLReference(story.GetDataBase(), story.GetUID()));
        if (created) {
            *created = result == kSuccess ? data->GetCreated() : XMLReference();
        }
        return result;
    }
    ErrorCode TagTable(const UIDRef& table, const WideString& tableTag, const WideString& cellTag,
                       bool16 notify, XMLReference* created) override
    {
        XMLElementCmdArguments arguments;
        arguments.mTable = table;
        arguments.mTag = tableTag;
        arguments.mCellTag = cellTag;
        arguments.mNotify = notify;
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTagTableCmdBoss));
        InterfacePtr<IXMLElementCmdData> data(command, UseDefaultIID());
        // The table itself is the item list target; on success TagTableCmd replaces the list with
        // the created element.
        const ErrorCode result =
            Process(command, data, arguments, XMLReference(table.GetDataBase(), table.GetUID()));
        if (created) {
            *created = result == kSuccess ? data->GetCreated() : XMLReference();
        }
        return result;
    }
    ErrorCode SetElementTag(const XMLReference& element, const WideString& tag) override
    {
        XMLElementCmdArguments arguments;
        arguments.mElement = element;
        arguments.mTag = tag;
        // No notify flag is set here or in SetAttributeValue, so mNotify keeps the arguments'
        // default.
        return Process(kSetElementTagCmdBoss, arguments);
    }
    ErrorCode SetAttributeValue(const XMLReference& element, const WideString& name,
                                const WideString& value) override
    {
        XMLElementCmdArguments arguments;
        arguments.mElement = element;
        arguments.mName = name;
        arguments.mValue = value;
        return Process(kSetElementAttributeCmdBoss, arguments);
    }
    ErrorCode RemoveElement(const XMLReference& element, bool16 keepContent, bool16 removeChildren,
                            bool16 removeEmptiedParent, bool16 notify) override
    {
        XMLElementCmdArguments arguments;
        arguments.mElement = element;
        // Passed through as given: RemoveElementCmd refuses a false keepContent, so such a call
        // returns failure and changes nothing.
        arguments.mKeepContent = keepContent;
        arguments.mRemoveChildren = removeChildren;
        arguments.mRemoveEmptiedParent = removeEmptiedParent;
        arguments.mNotify = notify;
        return Process(kRemoveElementCmdBoss, arguments);
    }

private:
    static ErrorCode Process(ClassID commandClass, const XMLElementCmdArguments& arguments)
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
        InterfacePtr<IXMLElementCmdData> data(command, UseDefaultIID());
        // Commands that act on an existing element use that element as their item list target.
        return Process(command, data, arguments, arguments.mElement);
    }
    // Processes the command on `target` (its item list); 1 when it could not be made.
    static ErrorCode Process(const InterfacePtr<ICommand>& command,
                             const InterfacePtr<IXMLElementCmdData>& data,
                             const XMLElementCmdArguments& arguments, const XMLReference& target)
    {
        if (!command || !data) {
            return kFailure;
        }
        data->Set(arguments);
        // The list is set before processing because each command's Do reads it; the create
        // commands replace it with the new element on success.
        command->SetItemList(UIDList(target.GetUIDRef()));
        return CmdUtils::ProcessCommand(command);
    }
};

HOST_REGISTER_IMPLEMENTATION(XMLElementCommands, kXMLElementCommandsImpl);

}  // namespace host
