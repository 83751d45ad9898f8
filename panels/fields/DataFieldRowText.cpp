#include "panels/fields/DataFieldRowText.h"

#include "common/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/strings/StringFilter.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

#include <string>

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
    PMString shown = ConvertToPMString(text);
    if (const auto* field = dynamic_cast<const TF::Field*>(&object)) {
        PMString content =
            ConvertToPMString(field->getLabel().empty() ? field->getValue() : field->getLabel());
        StringFilter::FilterString(content, StringFilter::kFilterSpecialWhitespace);
        shown.Append(" : ");
        shown.Append(content);
    }
    shown.SetTranslatable(kFalse);
    return shown;
}
