/*
 * Keeps a managed field's two recorded texts. The previous value shares the value's own text when
 * both hold the same non-empty text; otherwise it holds a copy in the field's arena.
 * setPreviousValue, keepTextsOfValue and clear each end a share before the value's text it points
 * into is replaced or emptied.
 */
#include "dataengine/tf/ManagedField.h"

#include "dataengine/xf/TextCompare.h"

#include <string_view>

using namespace std::string_view_literals;

namespace TF {

ManagedField::ManagedField(const std::string& tagName) : Field(tagName) {}

void ManagedField::clear()
{
    mPreviousValue.set(std::string(), nullptr);  // before the value it may refer to
    Field::clear();
    setUpdateDate(std::string());
}

void ManagedField::setPreviousValue(const std::string& value)
{
    const std::string& current = Field::getValue();
    // An empty previous value is never shared: with value "" and previous "", the copy path below
    // is taken.
    if (!value.empty() && XF::isSameText(current, value)) {
        mPreviousValue.share(current);
        return;
    }
    // A share with the value is released first, so the copy below replaces the share and does not
    // write into the value's text.
    if (mPreviousValue.isSharing(current)) {
        mPreviousValue.set(std::string(), nullptr);  // no longer the value's text
    }
    mPreviousValue.setCopy(value, findOwnArena());
}

void ManagedField::keepTextsOfValue()
{
    const std::string& current = Field::getValue();
    // Turns a share of the value's text into the previous value's own copy of the same text.
    if (mPreviousValue.isSharing(current)) {
        const std::string kept = current;
        mPreviousValue.set(std::string(), nullptr);
        mPreviousValue.setCopy(kept, findOwnArena());
    }
}

bool ManagedField::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "update-date"sv) {
        setUpdateDate(value);
        return true;
    }
    if (name == "prev-value"sv) {
        setPreviousValue(value);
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
        return AttributeMember{5, &mPreviousValue.get()};
    }
    return Field::findAttributeMember(name);
}

}  // namespace TF
