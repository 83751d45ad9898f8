/*
 * Works on data-field XML elements from the text side. It finds the elements a story range lies
 * in, replaces element or range text through the text model's replace command, and tests elements
 * for a field format. It also inserts and retags text field elements. ReplaceRangeText is the
 * single path that changes text, used by SetElementText, InsertTextFieldElement and
 * UpdateTextFieldElement; on success it moves the caller's range onto the new text. Insertion and
 * retagging run under a command sequence and may first write the format's name as placeholder
 * text.
 */
#include "binding/text/VLDataFieldUtils.h"

#include "binding/document/StoryAndPlacingHelpers.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"

namespace {

// The format given, else the field's own format entry when that is a format.
const TF::FormatBase* FormatFor(const TF::FormatBase* format, const TF::Field* field)
{
    // An explicit format wins. The field is consulted only when none was given, and the cast
    // answers null when its format entry is not a Format.
    if (format != nullptr || field == nullptr) {
        return format;
    }
    return dynamic_cast<const TF::Format*>(GetFormatOfField(field));
}

std::shared_ptr<WideString> NameOf(const TF::FormatBase& format)
{
    return std::make_shared<WideString>(ConvertToPMString(format.getName()));
}

InterfacePtr<IVLDataFieldCommands> QueryCommands()
{
    return InterfacePtr<IVLDataFieldCommands>(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
}

// The story range of the element's text; an invalid range outside stories.
InDesign::TextRange ElementRange(const VL::DataFieldElement& element)
{
    InterfacePtr<ITextModel> model(element.QueryTextModel());
    if (!model) {
        return InDesign::TextRange();
    }
    // The range covers the element's text start and length in its story.
    return InDesign::TextRange(model.get(), element.GetTextStart(), element.GetTextLength());
}

// The element of the story part that holds the index; nil without one.
XMLReference StoryPartElement(const ITextModel* model, int32 index)
{
    if (model == nullptr) {
        return XMLReference();
    }
    // The story part holding the index carries, through its XML reference data, the element it
    // belongs to.
    InterfacePtr<IPMUnknown> part(model->QueryStoryPart(index));
    InterfacePtr<IXMLReferenceData> data(part, UseDefaultIID());
    return data ? data->GetReference() : XMLReference();
}

}  // namespace

XMLReference VLDataFieldUtils::GetTextRangeElement(const InDesign::TextRange& range)
{
    InterfacePtr<ITextModel> model(range.QueryModel());
    // The search starts from the element of the story part at the range's start.
    XMLReference element = StoryPartElement(model.get(), range.Start());
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    if (element == XMLReference() || !utils) {
        return element;
    }
    // When that element has more than one element inside the range, the range is answered by its
    // parent; with one or none, by the element itself.
    if (utils->GetElementsInRange(element, range.Start(), range.End(), model.get(), true, nullptr) >
        1) {
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        return instance ? instance->GetParent() : XMLReference();
    }
    return element;
}

void VLDataFieldUtils::GetTextRangeElements(const ITextModel* model, int32 start, int32 end,
                                            XMLReference& enclosing,
                                            std::vector<XMLReference>& inside)
{
    // Cleared first, so a missing model, story part or utilities leaves it empty and enclosing
    // nil.
    inside.clear();
    enclosing = StoryPartElement(model, start);
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    if (enclosing != XMLReference() && utils) {
        utils->GetElementsInRange(enclosing, start, end, model, true, &inside);
    }
}

WideString VLDataFieldUtils::GetRangeText(const InDesign::TextRange& range)
{
    return GetTextRangeText(range);
}

ErrorCode VLDataFieldUtils::SetElementText(const XMLReference& element,
                                           const std::shared_ptr<WideString>& text)
{
    const VL::DataFieldElement field(element);
    // Only text elements have a story range to replace; any other element fails with nothing
    // changed.
    if (!field.IsTextElement()) {
        return kFailure;
    }
    InDesign::TextRange range = ElementRange(field);
    return ReplaceRangeText(range, text);
}

ErrorCode VLDataFieldUtils::ReplaceRangeText(InDesign::TextRange& range,
                                             const std::shared_ptr<WideString>& text)
{
    InterfacePtr<ITextModel> model(range.QueryModel());
    InterfacePtr<ITextModelCmds> commands(model, UseDefaultIID());
    if (!commands) {
        return kFailure;
    }
    const int32 start = range.Start();
    // An invalid range removes nothing, so the text is only inserted at start.
    int32 length = range.IsValid() ? range.End() - range.Start() : 0;
    // Example: a range 5 to 20 in a story of total length 20 replaces 14 characters.
    if (range.End() == model->TotalLength()) {
        --length;  // the story's final character stays
    }
    InterfacePtr<ICommand> command(commands->ReplaceCmd(start, length, text));
    if (!command) {
        return kFailure;
    }
    const ErrorCode result = CmdUtils::ProcessCommand(command);
    if (result == kSuccess) {
        // The caller's range becomes the inserted text: its start and its length (0 for a null
        // text), leaning forward.
        range = InDesign::TextRange(model.get(), start, text ? text->Length() : 0,
                                    RangeData::kLeanForward);
    }
    return result;
}

bool16 VLDataFieldUtils::IsOutsideDataFields(const XMLReference& element)
{
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    InterfacePtr<IVLDataFieldCommands> commands = QueryCommands();
    if (!instance || !commands) {
        // Without the element or the commands, the element counts as outside.
        return true;
    }
    // Outside only when neither the element nor its parent has a field format.
    return !commands->HasFieldFormat(element) && !commands->HasFieldFormat(instance->GetParent());
}

bool16 VLDataFieldUtils::IsDataFieldElement(const XMLReference& element)
{
    InterfacePtr<IVLDataFieldCommands> commands = QueryCommands();
    return commands && commands->HasFieldFormat(element);
}

ErrorCode VLDataFieldUtils::InsertTextFieldElement(InDesign::TextRange& range,
                                                   const WideString& tag,
                                                   const TF::FormatBase* format,
                                                   XMLReference* created)
{
    return InsertTextFieldElement(range, tag, format, nullptr, created);
}

ErrorCode VLDataFieldUtils::InsertTextFieldElement(InDesign::TextRange& range,
                                                   const WideString& tag,
                                                   const TF::FormatBase* format,
                                                   const TF::Field* field, XMLReference* created)
{
    // The field's format stands in when no format is given.
    format = FormatFor(format, field);
    InterfacePtr<IVLDataFieldCommands> commands = QueryCommands();
    const bool caret = range.Start() == range.End();
    // A caret needs the format's name as placeholder; without one nothing is changed.
    if (!range.IsValid() || !commands || (caret && format == nullptr)) {
        return kFailure;
    }
    // Held to the end of the call, so the placeholder replace and the element creation run under
    // one sequence.
    CmdUtils::SequenceContext sequence{PMString("0x3b7c00kvlInsertTxtFldElmntSequenceNameKey")};
    if (caret) {
        // A zero-length range at the caret, so the replace only inserts the name there.
        InDesign::TextRange placeholder(range.GetStoryRef(), range.Start(), 0,
                                        RangeData::kLeanForward);
        const ErrorCode replaced = ReplaceRangeText(placeholder, NameOf(*format));
        if (replaced != kSuccess) {
            return replaced;
        }
        // The element is then made over the inserted name instead of over the empty caret.
        range = placeholder;
    }
    return commands->CreateTextElement(range, tag, format, field, created);
}

ErrorCode VLDataFieldUtils::UpdateTextFieldElement(const XMLReference& element,
                                                   const WideString& tag,
                                                   const TF::FormatBase* format,
                                                   const TF::Field* field)
{
    InterfacePtr<IVLDataFieldCommands> commands = QueryCommands();
    if (!commands) {
        return kFailure;
    }
    // Held to the end of the call, so the placeholder replace and the retag run under one
    // sequence.
    CmdUtils::SequenceContext sequence{PMString("0x3b7c00kkUpdateTxtFldElmntSequenceNameKey")};
    WideString newTag = tag;
    format = FormatFor(format, field);
    const VL::DataFieldElement current(element);
    // Only a change of format touches the text or makes a tag.
    if (format != nullptr && current.FindFormat() != format) {
        if (current.GetName() == current.GetContentText()) {
            // Still the placeholder: it becomes the new format's name.
            InDesign::TextRange range = ElementRange(current);
            const ErrorCode replaced = ReplaceRangeText(range, NameOf(*format));
            if (replaced != kSuccess) {
                return replaced;
            }
        }
        // An empty tag is made from the new format and lowercased; a given tag is kept as is.
        if (newTag.IsEmpty()) {
            PMString made(commands->MakeFieldTag(WideString(), format));
            made.ToLower();
            newTag = WideString(made);
        }
    }
    // With no format, or an unchanged one, the element is retagged with the given tag unchanged.
    return commands->RetagElement(element, newTag, format, field);
}

CREATE_PMINTERFACE(VLDataFieldUtils, kVLDataFieldUtilsImpl);
