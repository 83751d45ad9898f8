#include "dataengine/tf/FieldBase.h"

#include <vector>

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

// Appends the pieces of a step's text between slashes (empty ones dropped) as steps.
static void appendPieces(TXPATH& path, const std::string& stepText)
{
    std::size_t start = 0;
    while (start < stepText.size()) {
        std::size_t slash = stepText.find('/', start);
        if (slash == std::string::npos) {
            slash = stepText.size();
        }
        if (slash > start) {
            path.addNode(TXNODE(stepText.substr(start, slash - start)));
        }
        start = slash + 1;
    }
}

TXPATH FieldBase::getPath() const
{
    const FieldBase* parent = getParentField();
    if (parent == nullptr) {
        return TXPATH(mStep);
    }
    // The ancestors below the topmost one, nearest first: the path is built once from the top,
    // so that its cost grows with the depth, not with its square.
    std::vector<const FieldBase*> between;
    const FieldBase* top = parent;
    while (const FieldBase* above = top->getParentField()) {
        between.push_back(top);
        top = above;
    }
    // An ancestor's path counts as read back from its text, as every path is canonical text
    // first: a step whose text holds a slash stands for several steps below it.
    TXPATH path(top->getPath().getText());
    for (auto ancestor = between.rbegin(); ancestor != between.rend(); ++ancestor) {
        appendPieces(path, (*ancestor)->mStep.getText());
    }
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
