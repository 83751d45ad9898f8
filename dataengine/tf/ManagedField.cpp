#include "dataengine/tf/ManagedField.h"

#include <string_view>

using namespace std::string_view_literals;

namespace TF {

ManagedField::ManagedField(const std::string& tagName) : Field(tagName) {}

void ManagedField::clear()
{
    Field::clear();
    setUpdateDate(std::string());
    mPreviousValue.clear();
}

bool ManagedField::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "update-date"sv) {
        setUpdateDate(value);
        return true;
    }
    if (name == "prev-value"sv) {
        mPreviousValue = value;
        return true;
    }
    return Field::onSetAttribute(name, value);
}

XF::DataObject::AttributeMember ManagedField::findAttributeMember(const std::string& name) const
{
    // Slots after those of the field (0 to 3).
    if (name == "update-date"sv) {
        return AttributeMember{4, &mUpdateDate.get()};
    }
    if (name == "prev-value"sv) {
        return AttributeMember{5, &mPreviousValue};
    }
    return Field::findAttributeMember(name);
}

}  // namespace TF
