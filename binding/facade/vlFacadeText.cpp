/*
 * Connects text ranges in a text model to data-field elements: it finds a range's element, asks
 * whether a range can take or update a field, places a format and optionally a field's value
 * there, and removes a range's field element. PlaceInTextRange does the core work. It inserts a
 * new element when the range lies outside data fields, or updates the range's own element or its
 * parent when either is a data field. It then narrows the caller's range to the placed element's
 * text and writes the field's value into it. ApplyFormatToTextRange and InsertDataFieldsInText
 * build on it, and the latter chains placements by moving the range past each element placed.
 */
#include "binding/facade/vlFacade.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "common/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/IIDXMLElement.h"

#include <memory>

// The facade's data fields in text ranges: placing formats and fields there, and the element
// of a range.

static InDesign::TextRange RangeOf(const ITextModel* model, int32 start, int32 length)
{
    return InDesign::TextRange(model, start, length, RangeData::kLeanForward);
}

static InterfacePtr<IVLDataFieldUtils> QueryFieldUtils()
{
    // The utils may be nil, and every caller checks before use.
    return InterfacePtr<IVLDataFieldUtils>(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
}

// The parent of the element; the nil reference when it cannot be instantiated.
static XMLReference ParentOf(const XMLReference& element)
{
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    return instance ? instance->GetParent() : kInvalidXMLReference;
}

XMLReference vlFacade::GetTextRangeElement(const ITextModel* model, int32 start, int32 length)
{
    InterfacePtr<IVLDataFieldUtils> utils = QueryFieldUtils();
    // Answers the nil reference when the utils cannot be had.
    return utils ? utils->GetTextRangeElement(RangeOf(model, start, length)) : kInvalidXMLReference;
}

bool16 vlFacade::TextRangeHasDataField(const ITextModel* model, int32 start, int32 length)
{
    const XMLReference element = GetTextRangeElement(model, start, length);
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    InterfacePtr<IVLDataFieldUtils> utils = QueryFieldUtils();
    if (!instance || !utils) {
        return kTrue;
    }
    // True in the same three cases PlaceInTextRange can handle: the range lies outside any data
    // field, is itself a data field, or sits directly inside one.
    return utils->IsOutsideDataFields(element) || utils->IsDataFieldElement(element) ||
           utils->IsDataFieldElement(instance->GetParent());
}

ErrorCode vlFacade::PlaceInTextRange(InDesign::TextRange& range, const WideString& tag,
                                     const TF::FormatBase* format, const TF::Field* field)
{
    InterfacePtr<IVLDataFieldUtils> utils = QueryFieldUtils();
    if (!utils) {
        return kFailure;
    }
    const XMLReference element = utils->GetTextRangeElement(range);
    const XMLReference parent = ParentOf(element);
    // Filled only by whichever branch succeeds; status starts as failure, so an element that is
    // none of the three cases returns failure with nothing changed.
    XMLReference chosen;
    ErrorCode status = kFailure;
    // The checks run from outermost to nearest: outside first (InsertTextFieldElement writes the
    // new element into chosen), then the element itself, then its parent.
    if (utils->IsOutsideDataFields(element)) {
        status = utils->InsertTextFieldElement(range, tag, format, field, &chosen);
    } else if (utils->IsDataFieldElement(element)) {
        chosen = element;
        status = utils->UpdateTextFieldElement(element, tag, format, field);
    } else if (utils->IsDataFieldElement(parent)) {
        chosen = parent;
        status = utils->UpdateTextFieldElement(parent, tag, format, field);
    }
    // No element could be made or updated: the range's text (a placeholder or the user's
    // selected text) stays as it is.
    if (status != kSuccess) {
        return status;
    }
    // The range is in-out: after success it covers exactly the placed element's text in that
    // element's own text model, which InsertDataFieldsInText relies on to place the next field.
    const VL::DataFieldElement placed(chosen);
    InterfacePtr<ITextModel> model(placed.QueryTextModel());
    range = RangeOf(model.get(), placed.GetTextStart(), placed.GetTextLength());
    // A format-only placement keeps the range's existing text.
    if (field == nullptr) {
        return kSuccess;
    }
    // The field's value is converted to a host string and replaces the element's text.
    return utils->ReplaceRangeText(
        range, std::make_shared<WideString>(ConvertToPMString(field->getValue())));
}

ErrorCode vlFacade::ApplyFormatToTextRange(const ITextModel* model, int32 start, int32 length,
                                           const TF::Format* format)
{
    InDesign::TextRange range = RangeOf(model, start, length);
    // An empty tag and no field, so only the format is placed or updated.
    return PlaceInTextRange(range, WideString(), format, nullptr);
}

ErrorCode vlFacade::InsertDataFieldsInText(const ITextModel* model, int32 start, int32 length,
                                           const std::vector<TF::FieldBase*>* fields)
{
    // A null or empty list fails without touching the text.
    if (fields == nullptr || fields->empty()) {
        return kFailure;
    }
    // Stays failure when no entry is a Field with a Format, so a list made only of skipped entries
    // answers failure.
    ErrorCode result = kFailure;
    InDesign::TextRange range = RangeOf(model, start, length);
    for (const TF::FieldBase* entry : *fields) {
        // Entries that are not TF::Field, or whose format is not a TF::Format, are skipped.
        const auto* field = dynamic_cast<const TF::Field*>(entry);
        const auto* format =
            field != nullptr ? dynamic_cast<const TF::Format*>(GetFormatOfField(field)) : nullptr;
        if (format == nullptr) {
            continue;
        }
        // The first failure ends the loop; fields already placed stay in the text.
        result = PlaceInTextRange(range, WideString(), format, field);
        if (result != kSuccess) {
            return result;
        }
        // The next field goes right after this one's element (past its end marker).
        InterfacePtr<ITextModel> placedModel(range.QueryModel());
        // For example, a placed range whose End() is 15 gives an empty range at 16; an invalid
        // range falls back to offset 0.
        range = RangeOf(placedModel.get(), range.IsValid() ? range.End() + 1 : 0, 0);
    }
    return result;
}

bool16 vlFacade::CanUpdateTextRangeField(const ITextModel* model, int32 start, int32 length)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    const XMLReference element = GetTextRangeElement(model, start, length);
    // False without the commands; otherwise true when the range's element or its parent has a
    // field format.
    return commands &&
           (commands->HasFieldFormat(element) || commands->HasFieldFormat(ParentOf(element)));
}

ErrorCode vlFacade::UpdateTextRangeField(const ITextModel* model, int32 start, int32 length)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    InterfacePtr<IVLDataFieldUtils> utils = QueryFieldUtils();
    if (!commands || !utils) {
        return kFailure;
    }
    // The nearer element is removed first; the parent is tried only when the element itself is not
    // a data field, and failure is returned when neither is.
    const XMLReference element = GetTextRangeElement(model, start, length);
    if (utils->IsDataFieldElement(element)) {
        return commands->RemoveElement(element);
    }
    const XMLReference parent = ParentOf(element);
    if (utils->IsDataFieldElement(parent)) {
        return commands->RemoveElement(parent);
    }
    return kFailure;
}
