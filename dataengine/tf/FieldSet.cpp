#include "dataengine/tf/FieldSet.h"

#include "dataengine/tf/Field.h"

#include <algorithm>

namespace TF {

// Up to this many children of one name are searched one by one; a larger group keeps an index.
static constexpr std::size_t kLinearGroupLimit = 8;

static bool lessByIndexNumber(const std::pair<std::uint32_t, FieldBase*>& a,
                              const std::pair<std::uint32_t, FieldBase*>& b)
{
    return a.first < b.first;
}

FieldSet::FieldSet(const std::string& tagName) : FieldBase(tagName) {}

FieldSet::~FieldSet() = default;

void FieldSet::clear()
{
    mChildrenByName.clear();
    mNamedCount = 0;
    mChildrenInOrder.clear();
    mChildren.clear();
}

bool FieldSet::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        setName(value);
        return true;
    }
    if (name == "index") {
        setIndex(value);
        return true;
    }
    return false;
}

std::int32_t FieldSet::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    // Fields first: they are most of what a field set is offered.
    if (dynamic_cast<Field*>(child.get()) == nullptr &&
        dynamic_cast<FieldSet*>(child.get()) == nullptr) {
        return XF::kChildRefused;
    }
    FieldBase* const raw = static_cast<FieldBase*>(child.get());
    mChildren.emplace_back(raw);
    child.release();
    mChildrenInOrder.push_back(raw);
    return XF::kChildAdopted;
}

void FieldSet::updateNameIndex() const
{
    for (; mNamedCount < mChildrenInOrder.size(); ++mNamedCount) {
        fileByName(mChildrenInOrder[mNamedCount]);
    }
}

void FieldSet::fileByName(FieldBase* child) const
{
    const auto [slot, isNewName] = mChildrenByName.try_emplace(child->getName());
    NameGroup& group = slot->second;
    if (isNewName) {
        group.first = child;
        return;
    }
    group.later.push_back(child);
    const std::pair<std::uint32_t, FieldBase*> entry(child->getIndex(), child);
    if (!group.byIndex.empty()) {
        // After every equal index number, so the child added first keeps answering.
        group.byIndex.insert(std::upper_bound(group.byIndex.begin(), group.byIndex.end(), entry,
                                              lessByIndexNumber),
                             entry);
    } else if (group.size() > kLinearGroupLimit) {
        group.byIndex.reserve(group.size());
        group.forEach([&group](FieldBase* member) {
            group.byIndex.emplace_back(member->getIndex(), member);
        });
        std::stable_sort(group.byIndex.begin(), group.byIndex.end(), lessByIndexNumber);
    }
}

void FieldSet::setIgnoreRecursive(bool flag, std::int32_t mode)
{
    setIgnore(flag);
    if (mode == kMarkSubtree) {
        for (FieldBase* child : mChildrenInOrder) {
            child->setIgnoreRecursive(flag, kMarkSubtree);
        }
    } else if (mode == kMarkAncestors) {
        if (FieldBase* parent = getParentField()) {
            parent->setIgnoreRecursive(flag, kMarkAncestors);
        }
    }
}

void FieldSet::setIgnorePasteRecursive(bool flag, std::int32_t mode)
{
    setIgnorePaste(flag);
    if (mode == kMarkSubtree) {
        for (FieldBase* child : mChildrenInOrder) {
            child->setIgnorePasteRecursive(flag, kMarkSubtree);
        }
    } else if (mode == kMarkAncestors) {
        if (FieldBase* parent = getParentField()) {
            parent->setIgnorePasteRecursive(flag, kMarkAncestors);
        }
    }
}

std::int32_t FieldSet::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitFieldSet(this);
    if (own != kEnterChildren) {
        return own;
    }
    return acceptChildren(visitor);
}

std::int32_t FieldSet::acceptChildren(Visitor& visitor)
{
    std::int32_t result = kSkipChildren;
    for (FieldBase* child : mChildrenInOrder) {
        if (foldChildResult(child->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

// Whether a node (already known to lie under an ignored ancestor or not) or anything below it
// answers isIgnoreInherited; walks each node once.
static bool anyIgnored(const FieldBase& node, bool ancestorIgnored)
{
    const bool ignored = ancestorIgnored || node.isIgnore();
    if (ignored) {
        return true;
    }
    const auto* set = dynamic_cast<const FieldSet*>(&node);
    if (set == nullptr) {
        return false;
    }
    for (const FieldBase* child : set->getChildrenInOrder()) {
        if (anyIgnored(*child, false)) {
            return true;
        }
    }
    return false;
}

bool FieldSet::hasIgnoredDescendant() const
{
    const bool selfIgnored = isIgnoreInherited();
    for (const FieldBase* child : mChildrenInOrder) {
        if (anyIgnored(*child, selfIgnored)) {
            return true;
        }
    }
    return false;
}

std::map<std::uint32_t, FieldBase*> FieldSet::getChildrenByName(const std::string& name) const
{
    std::map<std::uint32_t, FieldBase*> byIndex;
    if (name.empty()) {
        for (FieldBase* child : mChildrenInOrder) {
            byIndex.emplace(child->getIndex(), child);
        }
        return byIndex;
    }
    if (const NameGroup* group = findGroup(name)) {
        group->forEach([&byIndex](FieldBase* member) {
            byIndex.emplace(member->getIndex(), member);
        });
    }
    return byIndex;
}

FieldBase* FieldSet::getChild(const std::string& name, std::uint32_t index) const
{
    const NameGroup* group = findGroup(name);
    if (group == nullptr) {
        return nullptr;
    }
    if (!group->byIndex.empty()) {
        const std::pair<std::uint32_t, FieldBase*> key(index, nullptr);
        const auto found = std::lower_bound(group->byIndex.begin(), group->byIndex.end(), key,
                                            lessByIndexNumber);
        if (found != group->byIndex.end() && found->first == index) {
            return found->second;
        }
        return nullptr;
    }
    if (group->first->getIndex() == index) {
        return group->first;
    }
    for (FieldBase* member : group->later) {
        if (member->getIndex() == index) {
            return member;
        }
    }
    return nullptr;
}

std::map<std::uint32_t, FieldBase*> FieldSet::getChildrenByNode(const TXNODE& step) const
{
    if (!step.hasIndex()) {
        return getChildrenByName(step.getName());
    }
    std::map<std::uint32_t, FieldBase*> byIndex;
    const std::uint32_t index = step.getIndexNumber();
    if (FieldBase* child = getChild(step.getName(), index)) {
        byIndex.emplace(index, child);
    }
    return byIndex;
}

std::vector<FieldBase*> FieldSet::getChildList(bool documentOrder) const
{
    return documentOrder ? mChildrenInOrder : getChildren();
}

std::vector<FieldBase*> FieldSet::getChildren() const
{
    updateNameIndex();
    std::vector<FieldBase*> children;
    children.reserve(mChildrenInOrder.size());
    for (const auto& [name, group] : mChildrenByName) {
        group.forEach([&children](FieldBase* member) { children.push_back(member); });
    }
    return children;
}

std::vector<FieldBase*> FieldSet::findByPath(const TXPATH& path) const
{
    std::vector<FieldBase*> found;
    if (!path.getNodes().empty()) {
        collectByPath(*this, path, 0, found);
    }
    return found;
}

void FieldSet::collectByPath(const FieldSet& set, const TXPATH& path, std::size_t step,
                             std::vector<FieldBase*>& found)
{
    const bool last = step + 1 == path.getNodes().size();
    for (const auto& [index, child] : set.getChildrenByNode(path.getNodes()[step])) {
        if (last) {
            found.push_back(child);
        } else if (const auto* childSet = dynamic_cast<const FieldSet*>(child)) {
            collectByPath(*childSet, path, step + 1, found);
        }
    }
}

std::vector<FieldBase*> FieldSet::getDescendants() const
{
    std::vector<FieldBase*> found;
    walkDescendants([&found](FieldBase& node) {
        found.push_back(&node);
        return true;
    });
    return found;
}

bool FieldSet::walkDescendants(const std::function<bool(FieldBase&)>& visit) const
{
    updateNameIndex();
    for (const auto& [name, group] : mChildrenByName) {
        if (!walkMember(*group.first, visit)) {
            return false;
        }
        for (FieldBase* member : group.later) {
            if (!walkMember(*member, visit)) {
                return false;
            }
        }
    }
    return true;
}

bool FieldSet::walkMember(FieldBase& member, const std::function<bool(FieldBase&)>& visit)
{
    if (!visit(member)) {
        return false;
    }
    const auto* set = dynamic_cast<const FieldSet*>(&member);
    return set == nullptr || set->walkDescendants(visit);
}

const FieldSet::NameGroup* FieldSet::findGroup(const std::string& name) const
{
    updateNameIndex();
    const auto found = mChildrenByName.find(name);
    return found == mChildrenByName.end() ? nullptr : &found->second;
}

}  // namespace TF
