#include "panels/fields/DataFieldRowText.h"

#include "common/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/strings/StringFilter.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

#include <string>
#include <utility>

// Whether the host's filter of special whitespace may change the text once it is made a
// PMString: a control character is one byte below 0x20, the line and paragraph separators begin
// with the byte 0xE2, the byte order mark with 0xEF (and no other character's bytes do).
static bool mayHoldSpecialWhitespace(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0xE2 || byte == 0xEF) {
            return true;
        }
    }
    return false;
}

PMString DataFieldRowText(IDataFieldListViewDataModel& model, const TF::FieldBase& object)
{
    std::string text;
    if (const TF::FormatBase* format = model.GetFormatOf(object)) {
        text = format->getName();
    } else {
        text = "[" + object.getName() + "]";
    }
    const auto* parent = dynamic_cast<const TF::FieldSet*>(object.getParentField());
    if (parent != nullptr && object.hasIndex() &&
        model.CountNamesakes(*parent, object.getName()) >= 2) {
        text += "(" + std::to_string(object.getIndexNumber()) + ")";
    }
    const auto* field = dynamic_cast<const TF::Field*>(&object);
    if (field == nullptr) {
        return ConvertToPMString(std::move(text));
    }
    const std::string& content = field->getLabel().empty() ? field->getValue() : field->getLabel();
    // The separator is plain ASCII, so the name and the content convert alike apart or together.
    if (!mayHoldSpecialWhitespace(content)) {
        text += " : ";
        text += content;
        return ConvertToPMString(std::move(text));
    }
    PMString shown = ConvertToPMString(text);
    PMString filtered = ConvertToPMString(content);
    StringFilter::FilterString(filtered, StringFilter::kFilterSpecialWhitespace);
    shown.Append(" : ");
    shown.Append(filtered);
    shown.SetTranslatable(kFalse);
    return shown;
}
