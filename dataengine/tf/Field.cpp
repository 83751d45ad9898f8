#include "dataengine/tf/Field.h"

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/Record.h"
#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/TextCompare.h"

#include <string_view>
#include <utility>

using namespace std::string_view_literals;

namespace TF {

Field::Field(const std::string& tagName) : FieldBase(tagName)
{
    setKindTag(kKindTagField);  // value, label and tag start empty
}

// The attribute that holds the tag; it has no member and stays in the attribute list.
static constexpr const char* kTagAttribute = "tag";

void Field::clear()
{
    mLabel.set(std::string(), nullptr);
    mValue.clear();
    eraseStoredAttribute(kTagAttribute);
}

bool Field::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "value"sv) {
        setValue(value);
    } else if (name == "name"sv) {
        setName(value);
    } else if (name == "index"sv) {
        setIndex(value);
    } else if (name == "label"sv) {
        setLabel(value);
    } else if (name != std::string_view(kTagAttribute)) {
        return false;
    }
    return true;
}

bool Field::onTakeAttribute(const std::string& name, std::string& value)
{
    if (name == "value"sv) {
        setValue(std::move(value));
        return true;
    }
    return onSetAttribute(name, value);
}

XF::DataObject::AttributeMember Field::findAttributeMember(const std::string& name) const
{
    if (name == "value"sv) {
        return AttributeMember{2, &mValue};
    }
    if (name == "label"sv) {
        return AttributeMember{3, &mLabel.get()};
    }
    return findStepAttribute(name);
}

std::int32_t Field::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

void Field::setIgnoreRecursive(bool flag, std::int32_t mode)
{
    setIgnore(flag);
    FieldBase* parent = getParentField();
    if (mode == kMarkAncestors && parent != nullptr) {
        parent->setIgnoreRecursive(flag, kMarkAncestors);
    }
}

void Field::setIgnorePasteRecursive(bool flag, std::int32_t mode)
{
    setIgnorePaste(flag);
    FieldBase* parent = getParentField();
    if (mode == kMarkAncestors && parent != nullptr) {
        parent->setIgnorePasteRecursive(flag, kMarkAncestors);
    }
}

std::int32_t Field::accept(Visitor& visitor)
{
    return visitor.visitField(this);
}

const std::string& Field::getValue() const
{
    return mValue;
}

const std::string& Field::getLabel() const
{
    return mLabel.get();
}

Record* Field::getRecord() const
{
    if (auto* record = dynamic_cast<Record*>(getParent())) {
        return record;
    }
    const FieldBase* top = getParentField();
    if (top == nullptr) {
        return nullptr;
    }
    while (top->getParentField() != nullptr) {
        top = top->getParentField();
    }
    const auto* domain = dynamic_cast<const DataDomain*>(top);
    if (domain == nullptr) {
        return nullptr;
    }
    return domain->findRecord(getPath().getFirstNode().getName());
}

void Field::setValue(const std::string& value)
{
    if (!XF::isSameText(mValue, value)) {
        setValue(std::string(value));
    }
}

void Field::setValue(std::string&& value)
{
    if (XF::isSameText(mValue, value)) {
        return;  // the text kept already (the difference check gives texts again on every run)
    }
    keepTextsOfValue();
    if (mLabel.isSharing(mValue)) {
        // The label is the value's text: it keeps that text, in a copy, from now on.
        std::string label = std::move(mValue);
        mValue = std::move(value);
        setLabel(label);
    } else {
        mValue = std::move(value);
    }
    keepForReleaseIfLong(mValue);
}

void Field::setLabel(const std::string& label)
{
    if (!label.empty() && XF::isSameText(mValue, label)) {
        // Most often so in the document's fields: one text for both.
        mLabel.share(mValue);
        return;
    }
    // Labels repeat in a data file (a unit, a currency); elsewhere they are the field's own.
    XF::ObjectArena* arena = findOwnArena();
    mLabel.set(label, arena != nullptr && arena->isKeepingForRelease() ? arena : nullptr);
}

std::string Field::getTag() const
{
    return getAttribute(kTagAttribute);
}

}  // namespace TF
