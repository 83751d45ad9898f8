#include "dataengine/tf/FieldBase.h"

namespace TF {

FieldBase::FieldBase(const std::string& tagName) : BaseDataObject(tagName)
{
    FieldBase::clear();
}

void FieldBase::clear()
{
    mStep = TXNODE();
    mStep.setIndexNumber(1);
    mIgnore = false;
    mIgnorePaste = false;
}

const std::string& FieldBase::getPathString() const
{
    if (mPathText == nullptr) {
        mPathText = std::make_unique<std::string>();
    }
    *mPathText = getPath().getText();
    return *mPathText;
}

TXPATH FieldBase::getPath() const
{
    const FieldBase* parent = getParentField();
    if (parent == nullptr) {
        return TXPATH(mStep);
    }
    // Rebuilt from its text, as every path is canonical text first.
    TXPATH path(parent->getPath().getText());
    path.addNode(mStep);
    return path;
}

TXNODE FieldBase::getNode() const
{
    return mStep;
}

const std::string& FieldBase::getName() const
{
    return mStep.getName();
}

std::uint32_t FieldBase::getIndex() const
{
    return mStep.hasIndex() ? mStep.getIndexNumber() : 1;
}

bool FieldBase::isIgnore() const
{
    return mIgnore;
}

void FieldBase::setIgnore(bool flag)
{
    mIgnore = flag;
}

bool FieldBase::isIgnorePaste() const
{
    return mIgnorePaste;
}

void FieldBase::setIgnorePaste(bool flag)
{
    mIgnorePaste = flag;
}

bool FieldBase::isIgnoreInherited() const
{
    for (const FieldBase* node = this; node != nullptr; node = node->getParentField()) {
        if (node->isIgnore()) {
            return true;
        }
    }
    return false;
}

void FieldBase::setIgnoreRecursive(bool flag, std::int32_t /*mode*/)
{
    setIgnore(flag);
}

bool FieldBase::isIgnorePasteInherited() const
{
    for (const FieldBase* node = this; node != nullptr; node = node->getParentField()) {
        if (node->isIgnorePaste()) {
            return true;
        }
    }
    return false;
}

void FieldBase::setIgnorePasteRecursive(bool flag, std::int32_t /*mode*/)
{
    setIgnorePaste(flag);
}

void FieldBase::setName(const std::string& name)
{
    mStep.setName(name);
}

void FieldBase::setIndex(const std::string& index)
{
    mStep.setIndex(index);
}

FieldBase* FieldBase::getParentField() const
{
    return dynamic_cast<FieldBase*>(getParent());
}

}  // namespace TF
