/*
 * Builds a node's step, path and ignore marks on top of the tree storage that interns its steps.
 * Each node keeps a pointer to an interned NodeStep: renaming or re-indexing swaps that pointer
 * for another interned step and never edits the shared one. Changes to the two marks go through
 * noteOwnMarksChanged. That call moves the marks count of the node's storage, whether a tree's or
 * the shared one, so that getMarksGeneration can tell whether a saved copy of the marks still
 * holds. Paths are rebuilt on each call by walking FieldBase parents.
 */
#include "dataengine/tf/FieldBase.h"

#include "dataengine/tf/DocumentRoot.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace TF {

FieldBase::FieldBase(const std::string& tagName) : BaseDataObject(tagName)
{
    setKindTag(kKindTagNode);
    // Qualified, so only this class's clear runs; both marks start false, so no count moves here
    // and only the step is set.
    FieldBase::clear();
}

FieldBase* FieldBase::asNode(XF::DataObject* object)
{
    // Relies on every object with a non-zero kind tag being a FieldBase, as the kind-tag constants
    // state; no dynamic cast checks it.
    return object != nullptr && object->getKindTag() != 0 ? static_cast<FieldBase*>(object)
                                                          : nullptr;
}

TreeStorage& FieldBase::getStorage() const
{
    // A node in an arena uses that arena's storage; a node made outside any arena uses the
    // process-wide shared storage.
    return isInArena() ? TreeStorage::forArena(XF::ObjectArena::of(this)) : TreeStorage::shared();
}

void FieldBase::noteMarksChanged()
{
    (void)TreeStorage::nextMarksStamp();
}

std::uint64_t FieldBase::getMarksGeneration()
{
    return TreeStorage::lastMarksStamp();
}

std::uint64_t FieldBase::getMarksGeneration(DocumentRoot* tree)
{
    if (tree == nullptr || tree->getTreeArena() == nullptr) {
        return getMarksGeneration();
    }
    // Nodes made outside any tree's storage may belong to this tree too.
    return std::max(TreeStorage::forArena(*tree->getTreeArena()).getMarksStamp(),
                    TreeStorage::shared().getMarksStamp());
}

void FieldBase::noteOwnMarksChanged() const
{
    getStorage().noteMarksChanged();
}

FieldBase::~FieldBase()
{
    // Only a node that still carries a mark moves the count when it goes; unmarked nodes cost
    // nothing here.
    if (mIgnore || mIgnorePaste) {
        noteOwnMarksChanged();
    }
}

void FieldBase::clear()
{
    if (mIgnore || mIgnorePaste) {
        noteOwnMarksChanged();
    }
    mStep = &getStorage().getFirstStep();
    mIgnore = false;
    mIgnorePaste = false;
}

std::string FieldBase::getStepText() const
{
    std::string text = *mStep->name;
    if (mStep->hasIndex()) {
        text += '[';
        text += *mStep->index;
        text += ']';
    }
    return text;
}

std::string FieldBase::getPathString() const
{
    return getPath().getText();
}

// Appends the pieces of a step's text between slashes (empty ones dropped) as steps.
static void appendPieces(TXPATH& path, const std::string& stepText)
{
    // Splits on every slash and skips empty pieces: "a//b/" adds the steps "a" and "b", and ""
    // adds none.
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
        return TXPATH(getNode());
    }
    // The ancestors below the topmost one, nearest first: the path is built once from the top,
    // so that its cost grows with the depth, not with its square.
    std::vector<const FieldBase*> between;
    // Ends with `top` as the topmost FieldBase ancestor, and `between` holding the ones below it,
    // nearest to this node first.
    const FieldBase* top = parent;
    while (const FieldBase* above = top->getParentField()) {
        between.push_back(top);
        top = above;
    }
    // An ancestor's path counts as read back from its text, as every path is canonical text
    // first: a step whose text holds a slash stands for several steps below it.
    TXPATH path(top->getPath().getText());
    for (auto ancestor = between.rbegin(); ancestor != between.rend(); ++ancestor) {
        appendPieces(path, (*ancestor)->getStepText());
    }
    path.addNode(getNode());
    return path;
}

TXNODE FieldBase::getNode() const
{
    TXNODE node;
    node.setName(*mStep->name);
    node.setIndex(*mStep->index);
    return node;
}

const std::string& FieldBase::getName() const
{
    return *mStep->name;
}

std::uint32_t FieldBase::getIndex() const
{
    // A step without index counts as 1; with one, its parsed number is used, which may be 0.
    return mStep->hasIndex() ? mStep->number : 1;
}

bool FieldBase::isIgnore() const
{
    return mIgnore;
}

void FieldBase::setIgnore(bool flag)
{
    // The count moves only on a real change, so setting the same mark again keeps copies of the
    // marks valid.
    if (mIgnore != flag) {
        noteOwnMarksChanged();
    }
    mIgnore = flag;
}

bool FieldBase::isIgnorePaste() const
{
    return mIgnorePaste;
}

void FieldBase::setIgnorePaste(bool flag)
{
    if (mIgnorePaste != flag) {
        noteOwnMarksChanged();
    }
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
    TreeStorage& storage = getStorage();
    // Keeps the current index pointer and re-interns only the name, so both texts come from the
    // same storage.
    mStep = &storage.internKeptStep(&storage.internText(name), mStep->index);
}

void FieldBase::setUniqueName(const std::string& name)
{
    TreeStorage& storage = getStorage();
    // In the shared storage the name is interned like any other, instead of being made a unique
    // step.
    if (&storage == &TreeStorage::shared()) {
        setName(name);  // the shared storage keeps its texts to the end: those had better be shared
        return;
    }
    mStep = &storage.makeUniqueStep(name, *mStep->index);
}

void FieldBase::setIndex(const std::string& index)
{
    TreeStorage& storage = getStorage();
    mStep = &storage.internKeptStep(mStep->name, &storage.internText(index));
}

void FieldBase::setStep(std::string_view name, std::string_view index)
{
    mStep = &getStorage().internStep(name, index);
}

FieldBase* FieldBase::getParentField() const
{
    return asNode(getParent());
}

XF::DataObject::AttributeMember FieldBase::findStepAttribute(const std::string& name) const
{
    if (name == "name"sv) {
        return AttributeMember{0, mStep->name};
    }
    if (name == "index"sv) {
        return AttributeMember{1, mStep->index};
    }
    return AttributeMember();
}

}  // namespace TF
