#include "dataengine/tf/Field.h"

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/Record.h"

namespace TF {

Field::Field(const std::string& tagName) : FieldBase(tagName)
{
    Field::clear();
}

void Field::clear()
{
    mValue.clear();
    mLabel.clear();
    mTag.clear();
}

bool Field::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        setName(value);
    } else if (name == "index") {
        setIndex(value);
    } else if (name == "value") {
        mValue = value;
    } else if (name == "label") {
        mLabel = value;
    } else if (name == "tag") {
        mTag = value;
    } else {
        return false;
    }
    return true;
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
    return mLabel;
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
    mValue = value;
}

void Field::setLabel(const std::string& label)
{
    mLabel = label;
}

std::string Field::getTag() const
{
    return mTag;
}

}  // namespace TF
