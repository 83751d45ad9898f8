/*
 * Creates, retags, fills and removes the XML elements that bind page items and text ranges to data
 * fields. Elements are made through the host's XML element commands and then passed to ApplyField.
 * ApplyField writes the format map first and the field map second, each through its own plug-in
 * command built by ProcessOnElement. HoldsField checks, without running any command, whether an
 * element and its content frame already carry those values. Methods return the first failing error
 * code, and kFailure when a needed utility or input is missing.
 */
#include "binding/commands/VLDataFieldCommands.h"

#include "binding/commands/DataFieldCommandSupport.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataField.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FormatBase.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/IXMLUtils.h"

#include <algorithm>

namespace {

// Converts a UTF-8 engine string to the host's wide string by way of PMString.
WideString Wide(const std::string& utf8)
{
    return WideString(ConvertToPMString(utf8));
}

// Makes the command `boss`, links it to the element, lets `fill` set its data, and processes
// it on the element; 1 when the command or its link cannot be had.
template <class Fill>
ErrorCode ProcessOnElement(ClassID boss, const XMLReference& element, Fill&& fill)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(boss));
    InterfacePtr<IVLDataField> link(command, UseDefaultIID());
    // Nothing is processed unless the command, its link interface and the fill all succeed; fill
    // answers false when the command lacks the data interface it writes to.
    if (!command || !link || !fill(command)) {
        return kFailure;
    }
    // The item list is the element's own UIDRef, which is the list NotifyDocumentOfCommand reads
    // back from a command.
    link->SetXMLReference(element);
    command->SetItemList(UIDList(element.GetUIDRef()));
    return CmdUtils::ProcessCommand(command);
}

}  // namespace

WideString VLDataFieldCommands::MakeFieldTag(const WideString& tag, const TF::FormatBase* format)
{
    // A given tag wins, and with no tag and no format the empty tag comes back as is; with no tag
    // and format id "Price" the result is "vl-field-price".
    if (!tag.IsEmpty() || format == nullptr) {
        return tag;
    }
    PMString made("vl-field-");
    made.Append(ConvertToPMString(format->getId()));
    made.ToLower();
    return WideString(made);
}

ErrorCode VLDataFieldCommands::SetElementFormat(const XMLReference& element, const WideString& code,
                                                const WideString& name, const WideString& path)
{
    return ProcessOnElement(kVLSetDataFieldCmdBoss, element, [&](const InterfacePtr<ICommand>& c) {
        InterfacePtr<IvlFormatMapData> data(c, UseDefaultIID());
        if (data) {
            // HoldsField compares with the same trailing 0, so a format set here reads back as
            // held.
            data->Set(code, name, path, 0);
        }
        return data != nullptr;
    });
}

ErrorCode VLDataFieldCommands::SetFieldMap(const XMLReference& element, const TF::Field* field)
{
    // Without a record there is nothing to map the field to: nothing is written.
    const TF::Record* record = field != nullptr ? field->getRecord() : nullptr;
    if (record == nullptr) {
        return kFailure;
    }
    // HoldsFieldMap is checked with the same arguments in the same order, so the two must change
    // together.
    return ProcessOnElement(kVLSetFieldMapCmdBoss, element, [&](const InterfacePtr<ICommand>& c) {
        InterfacePtr<IvlFieldMapData> data(c, UseDefaultIID());
        if (data) {
            data->SetFieldMap(Wide(record->getName()), Wide(record->getItemName()),
                              Wide(field->getValue()), Wide(field->getLabel()),
                              Wide(field->getPathString()), Wide(record->getLastDate()),
                              Wide(record->getSortIndex()), 0, Wide(record->getFormatRef()));
        }
        return data != nullptr;
    });
}

ErrorCode VLDataFieldCommands::ClearFieldMap(const XMLReference& element)
{
    // Only the nil reference is refused here; any other reference goes on to the command.
    if (element == kInvalidXMLReference) {
        return kFailure;
    }
    return ProcessOnElement(kVLSetFieldMapCmdBoss, element, [&](const InterfacePtr<ICommand>& c) {
        InterfacePtr<IvlFieldMapData> data(c, UseDefaultIID());
        const WideString none;
        if (data) {
            // Empty strings and 0 in every slot clear the map.
            data->SetFieldMap(none, none, none, none, none, none, none, 0, none);
        }
        return data != nullptr;
    });
}

bool16 VLDataFieldCommands::HoldsField(const XMLReference& element, const TF::FormatBase* format,
                                       const TF::Field* field)
{
    const TF::Record* record = field != nullptr ? field->getRecord() : nullptr;
    // Neither input, or a field without a record, gives false: these are the inputs for which
    // ApplyField ends in kFailure.
    if ((format == nullptr && field == nullptr) || (field != nullptr && record == nullptr)) {
        return kFalse;  // ApplyField fails
    }
    // Each check runs only for a non-null input, so a call with only a format asks only about the
    // format map; both must pass for kTrue.
    if (format != nullptr &&
        !ElementAndFrameHold<IvlFormatMapData>(element, [&](const IvlFormatMapData& held) {
            return held.Holds(Wide(format->getId()), Wide(format->getName()),
                              Wide(format->getPathString()), 0);
        })) {
        return kFalse;
    }
    if (field != nullptr &&
        !ElementAndFrameHold<IvlFieldMapData>(element, [&](const IvlFieldMapData& held) {
            return held.HoldsFieldMap(
                Wide(record->getName()), Wide(record->getItemName()), Wide(field->getValue()),
                Wide(field->getLabel()), Wide(field->getPathString()), Wide(record->getLastDate()),
                Wide(record->getSortIndex()), 0, Wide(record->getFormatRef()));
        })) {
        return kFalse;
    }
    return kTrue;
}

ErrorCode VLDataFieldCommands::ApplyField(const XMLReference& element, const TF::FormatBase* format,
                                          const TF::Field* field)
{
    // Format first, then field map; a failing format returns before the field map is touched.
    if (format != nullptr) {
        const ErrorCode result = SetElementFormat(
            element, Wide(format->getId()), Wide(format->getName()), Wide(format->getPathString()));
        if (result != kSuccess) {
            return result;
        }
    }
    if (field == nullptr) {
        // A format alone counts as success; with neither input, nothing is written and the call
        // fails.
        return format != nullptr ? kSuccess : kFailure;
    }
    return SetFieldMap(element, field);
}

ErrorCode VLDataFieldCommands::CreateItemElement(const UIDRef& item, const WideString& tag,
                                                 const TF::FormatBase* format,
                                                 const TF::Field* field, XMLReference* created)
{
    const WideString fieldTag = MakeFieldTag(tag, format);
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // Without the XML utility the nil reference is used; the check below then turns a missing root
    // element into kFailure.
    const XMLReference root =
        utils ? utils->GetRootElement(item.GetDataBase()) : kInvalidXMLReference;
    InterfacePtr<IIDXMLElement> rootElement(root.Instantiate());
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    if (!rootElement || !commands) {
        return kFailure;
    }
    XMLReference made;
    // Appends after the root's last child: with 3 children the new element goes in at index 3, and
    // a negative count is clamped to 0.
    const int32 last = std::max<int32>(rootElement->GetChildCount(), 0);
    const ErrorCode result =
        commands->CreateElement(fieldTag, item.GetUID(), root, last, kTrue, &made);
    // The out reference is written whatever the result, so callers must check the returned code
    // before using it.
    if (created != nullptr) {
        *created = made;
    }
    // Creating the element and writing its data are separate steps; a failure in ApplyField leaves
    // the new element in place.
    return result != kSuccess ? result : ApplyField(made, format, field);
}

ErrorCode VLDataFieldCommands::CreateTextElement(const InDesign::TextRange& range,
                                                 const WideString& tag,
                                                 const TF::FormatBase* format,
                                                 XMLReference* created)
{
    // Forwards with no field, so ApplyField writes only the format map, or fails when the format
    // is null too.
    return CreateTextElement(range, tag, format, nullptr, created);
}

ErrorCode VLDataFieldCommands::CreateTextElement(const InDesign::TextRange& range,
                                                 const WideString& tag,
                                                 const TF::FormatBase* format,
                                                 const TF::Field* field, XMLReference* created)
{
    const WideString fieldTag = MakeFieldTag(tag, format);
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    if (!commands) {
        return kFailure;
    }
    XMLReference made;
    const ErrorCode result =
        commands->CreateTextElement(fieldTag, range.GetStoryRef(), range.Start(), range.End(),
                                    kInvalidXMLReference, &made, kTrue);
    if (created != nullptr) {
        *created = made;
    }
    return result != kSuccess ? result : ApplyField(made, format, field);
}

ErrorCode VLDataFieldCommands::RetagElement(const XMLReference& element, const WideString& tag,
                                            const TF::FormatBase* format, const TF::Field* field)
{
    // An empty tag keeps the element's current tag and only rewrites its data.
    if (!tag.IsEmpty()) {
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        const ErrorCode result = commands ? commands->SetElementTag(element, tag) : kFailure;
        if (result != kSuccess) {
            return result;
        }
    }
    return ApplyField(element, format, field);
}

ErrorCode VLDataFieldCommands::RemoveElement(const XMLReference& element)
{
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    // A missing XML command utility gives kFailure.
    return commands ? commands->RemoveElement(element, kTrue, kFalse, kFalse, kTrue) : kFailure;
}

bool16 VLDataFieldCommands::HasFieldFormat(const XMLReference& element)
{
    // Judged only by whether the element reports a non-empty path.
    return VL::DataFieldElement(element).GetPath().IsEmpty() ? kFalse : kTrue;
}

// Registers the class as the implementation behind kVLDataFieldCommandsImpl.
CREATE_PMINTERFACE(VLDataFieldCommands, kVLDataFieldCommandsImpl);
