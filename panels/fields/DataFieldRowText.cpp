#include "panels/fields/DataFieldRowText.h"

#include "binding/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatBase.h"
#include "host/strings/StringFilter.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

#include <string>

// The children of the set filed under the node text, whatever their indexes (a child without
// index and one with index 1 are two).
static int countNamed(const TF::FieldSet& set, const std::string& nodeText)
{
    int count = 0;
    for (const TF::FieldBase* child : set.getChildrenInOrder()) {
        count += child->getName() == nodeText ? 1 : 0;
    }
    return count;
}

PMString DataFieldRowText(IDataFieldListViewDataModel& model, const TF::FieldBase& object)
{
    const std::string& path = object.getPathString();
    std::string text;
    if (const TF::FormatBase* format = model.GetFormat(ConvertToPMString(path))) {
        text = format->getName();
    } else {
        text = "[" + object.getName() + "]";
    }
    const auto* parent = dynamic_cast<const TF::FieldSet*>(object.getParentField());
    if (parent != nullptr && object.hasIndex() && countNamed(*parent, object.getName()) >= 2) {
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
