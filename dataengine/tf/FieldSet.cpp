#include "dataengine/tf/FieldSet.h"

#include "dataengine/tf/Field.h"

#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/TextCompare.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <typeinfo>

using namespace std::string_view_literals;

namespace TF {

// The order of names in the name index: shorter names first, names of one length byte-wise. Any
// order serves the look-ups, and most names in a set differ in length or early bytes.
static int compareNames(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

// Order of the name index: by name (compareNames), then by index number.
static bool lessByNameAndIndex(const FieldBase* a, const FieldBase* b)
{
    const std::string& first = a->getStepName();
    const std::string& second = b->getStepName();
    const int byName = &first == &second ? 0 : compareNames(first, second);
    return byName != 0 ? byName < 0 : a->getStepIndex() < b->getStepIndex();
}

// The first eight bytes of a text (fewer padded with zeros) as a number that orders as the
// bytes do.
static std::uint64_t leadingBytes(const std::string& text)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data(), std::min<std::size_t>(text.size(), 8));
    return __builtin_bswap64(bytes);
}

// Byte-wise order of two names, as std::string orders them. Names mostly differ in their first
// eight bytes, which are compared at once.
static bool textLess(const std::string& first, const std::string& second)
{
    const std::uint64_t firstBytes = leadingBytes(first);
    const std::uint64_t secondBytes = leadingBytes(second);
    if (firstBytes != secondBytes) {
        return firstBytes < secondBytes;
    }
    if (first.size() > 8 && second.size() > 8) {
        return first.compare(8, std::string::npos, second, 8, std::string::npos) < 0;
    }
    // Alike as far as the shorter one goes (what lies beyond it in the longer one reads as zeros).
    return first.size() < second.size();
}

static bool lessByName(const FieldBase* a, const FieldBase* b)
{
    // Names of one tree are interned: one text for each name.
    const std::string& first = a->getStepName();
    const std::string& second = b->getStepName();
    return &first != &second && textLess(first, second);
}

// Whether a child's name is `name`.
static bool isNamed(const FieldBase& child, std::string_view name)
{
    return XF::isSameText(child.getStepName(), name);
}

// Sorts a range by `less` keeping the order of equal elements, without the buffer that
// std::stable_sort takes: a set's children are few, and a set is sorted at every look-up.
template <typename Iterator, typename Less>
static void sortStably(Iterator begin, Iterator end, Less less)
{
    constexpr std::ptrdiff_t kFew = 32;
    if (end - begin > kFew) {
        std::stable_sort(begin, end, less);
        return;
    }
    for (Iterator next = begin; next != end; ++next) {
        auto moving = *next;
        Iterator place = next;
        for (; place != begin && less(moving, *(place - 1)); --place) {
            *place = *(place - 1);
        }
        *place = moving;
    }
}

FieldSet::FieldSet(const std::string& tagName) : FieldBase(tagName)
{
    setKindTag(kKindTagFieldSet);
}

FieldSet::~FieldSet()
{
    deleteChildren();
}

void FieldSet::deleteChildren()
{
    FieldBase* child = mFirstChild;
    mFirstChild = nullptr;
    mLastChild = nullptr;
    mChildCount = 0;
    mNameIndex.reset();
    if (isInArena() && XF::ObjectArena::of(this).isReleasing()) {
        // The tree is let go: the children that must be destroyed were kept by the arena.
        return;
    }
    while (child != nullptr) {
        FieldBase* const next = child->mNextSibling;
        delete child;
        child = next;
    }
}

void FieldSet::clear()
{
    deleteChildren();
}

bool FieldSet::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name"sv) {
        setName(value);
        return true;
    }
    if (name == "index"sv) {
        setIndex(value);
        return true;
    }
    return false;
}

XF::DataObject::AttributeMember FieldSet::findAttributeMember(const std::string& name) const
{
    return findStepAttribute(name);
}

std::int32_t FieldSet::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    const std::uint8_t kind = child != nullptr ? child->getKindTag() : 0;
    if (kind != kKindTagField && kind != kKindTagFieldSet) {
        return XF::kChildRefused;
    }
    auto* const raw = static_cast<FieldBase*>(child.release());
    raw->mNextSibling = nullptr;
    if (mLastChild != nullptr) {
        mLastChild->mNextSibling = raw;
    } else {
        mFirstChild = raw;
    }
    mLastChild = raw;
    ++mChildCount;
    // A child that letting the tree go would leave undone: one from the heap, or one whose class
    // has members of its own (plain fields and field sets keep for release what they hold).
    if (keepsForRelease() && (!raw->isInArena() || (typeid(*raw) != typeid(Field) &&
                                                    typeid(*raw) != typeid(FieldSet)))) {
        keepChildForRelease(*raw, *this);
    }
    return XF::kChildAdopted;
}

const FieldSet::NameIndex& FieldSet::getNameIndex() const
{
    if (mNameIndex == nullptr) {
        mNameIndex = std::make_unique<NameIndex>();
        const_cast<FieldSet*>(this)->keepForRelease();
    }
    NameIndex& index = *mNameIndex;
    if (index.lastFiled == mLastChild) {
        return index;
    }
    FieldBase* next = index.lastFiled != nullptr ? index.lastFiled->mNextSibling : mFirstChild;
    const bool wasEmpty = index.children.empty();
    if (wasEmpty) {
        // Room for a few more: sets built in code are looked up while they grow.
        constexpr std::size_t kFew = 8;
        index.children.reserve(std::max<std::size_t>(mChildCount, kFew));
    }
    for (; next != nullptr; next = next->mNextSibling) {
        if (wasEmpty) {
            index.children.push_back(next);
        } else {
            // After every equal name and index, so the child added first keeps answering.
            index.children.insert(std::upper_bound(index.children.begin(), index.children.end(),
                                                   next, lessByNameAndIndex),
                                  next);
        }
        index.lastFiled = next;
    }
    if (wasEmpty) {
        sortStably(index.children.begin(), index.children.end(), lessByNameAndIndex);
    }
    return index;
}

void FieldSet::setIgnoreRecursive(bool flag, std::int32_t mode)
{
    setIgnore(flag);
    if (mode == kMarkSubtree) {
        for (FieldBase* child : getChildrenInOrder()) {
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
        for (FieldBase* child : getChildrenInOrder()) {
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
    for (FieldBase* child : getChildrenInOrder()) {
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
    // The kind tag answers what a cast would, without one per node: the record list asks this
    // of every row it fills.
    if (node.getKindTag() != kKindTagFieldSet) {
        return false;
    }
    const auto& set = static_cast<const FieldSet&>(node);
    for (const FieldBase* child : set.getChildrenInOrder()) {
        if (anyIgnored(*child, false)) {
            return true;
        }
    }
    return false;
}

bool FieldSet::hasIgnoredDescendant() const
{
    const bool selfIgnored = isIgnoreInherited();
    for (const FieldBase* child : getChildrenInOrder()) {
        if (anyIgnored(*child, selfIgnored)) {
            return true;
        }
    }
    return false;
}

// The first child in the name index that does not sort before (name, index).
static std::vector<FieldBase*>::const_iterator
lowerBound(const std::vector<FieldBase*>& children, std::string_view name, std::uint32_t index)
{
    return std::lower_bound(children.begin(), children.end(), name,
                            [index](const FieldBase* child, std::string_view wanted) {
                                const int byName = compareNames(child->getStepName(), wanted);
                                return byName != 0 ? byName < 0 : child->getStepIndex() < index;
                            });
}

std::map<std::uint32_t, FieldBase*> FieldSet::getChildrenByName(const std::string& name) const
{
    std::map<std::uint32_t, FieldBase*> byIndex;
    if (name.empty() || isSearchedInList()) {
        // In order of addition, so that of two children with one index the first stays.
        for (FieldBase* child : getChildrenInOrder()) {
            if (name.empty() || child->getStepName() == name) {
                byIndex.emplace(child->getIndex(), child);
            }
        }
        return byIndex;
    }
    const std::vector<FieldBase*>& children = getNameIndex().children;
    for (auto found = lowerBound(children, name, 0);
         found != children.end() && (*found)->getStepName() == name; ++found) {
        byIndex.emplace((*found)->getIndex(), *found);
    }
    return byIndex;
}

FieldBase* FieldSet::getChild(const std::string& name, std::uint32_t index) const
{
    return findChild(name, index);
}

FieldBase* FieldSet::findChild(std::string_view name, std::uint32_t index) const
{
    if (isSearchedInList()) {
        for (FieldBase* child : getChildrenInOrder()) {
            if (isNamed(*child, name) && child->getStepIndex() == index) {
                return child;
            }
        }
        return nullptr;
    }
    const std::vector<FieldBase*>& children = getNameIndex().children;
    const auto found = lowerBound(children, name, index);
    if (found != children.end() && (*found)->getStepName() == name &&
        (*found)->getStepIndex() == index) {
        return *found;
    }
    return nullptr;
}

FieldBase* FieldSet::findLowestChild(std::string_view name) const
{
    if (isSearchedInList()) {
        FieldBase* lowest = nullptr;
        for (FieldBase* child : getChildrenInOrder()) {
            if (isNamed(*child, name) &&
                (lowest == nullptr || child->getStepIndex() < lowest->getStepIndex())) {
                lowest = child;
            }
        }
        return lowest;
    }
    const std::vector<FieldBase*>& children = getNameIndex().children;
    const auto found = lowerBound(children, name, 0);
    return found != children.end() && (*found)->getName() == name ? *found : nullptr;
}

FieldBase* FieldSet::findChildByStepText(std::string_view name, std::string_view indexText) const
{
    const std::uint32_t number = indexText.empty() ? 1 : TXNODE::readIndexNumber(indexText);
    if (isSearchedInList()) {
        for (FieldBase* child : getChildrenInOrder()) {
            if (isNamed(*child, name) && child->getStepIndex() == number &&
                child->getIndexText() == indexText) {
                return child;
            }
        }
        return nullptr;
    }
    const std::vector<FieldBase*>& children = getNameIndex().children;
    for (auto found = lowerBound(children, name, number);
         found != children.end() && (*found)->getName() == name && (*found)->getIndex() == number;
         ++found) {
        if ((*found)->getIndexText() == indexText) {
            return *found;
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
    if (!documentOrder) {
        return getChildren();
    }
    std::vector<FieldBase*> children;
    children.reserve(mChildCount);
    for (FieldBase* child : getChildrenInOrder()) {
        children.push_back(child);
    }
    return children;
}

std::vector<FieldBase*> FieldSet::getChildren() const
{
    std::vector<FieldBase*> children;
    children.reserve(mChildCount);
    appendChildren(children);
    return children;
}

void FieldSet::appendChildren(std::vector<FieldBase*>& children) const
{
    // Sorted by the first bytes of each name, read once per child; only names alike in those
    // are compared further.
    struct Keyed {
        std::uint64_t leading;
        FieldBase* node;
    };
    static thread_local std::vector<Keyed> keyed;
    keyed.clear();
    for (FieldBase* child : getChildrenInOrder()) {
        keyed.push_back(Keyed{leadingBytes(child->getStepName()), child});
    }
    sortStably(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.leading != b.leading ? a.leading < b.leading : lessByName(a.node, b.node);
    });
    for (const Keyed& child : keyed) {
        children.push_back(child.node);
    }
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
    for (FieldBase* child : getChildren()) {
        if (!walkMember(*child, visit)) {
            return false;
        }
    }
    return true;
}

bool FieldSet::walkMember(FieldBase& member, const std::function<bool(FieldBase&)>& visit)
{
    if (!visit(member)) {
        return false;
    }
    // Every field set (records included) carries the field-set kind tag: no cast to look.
    return member.getKindTag() != kKindTagFieldSet ||
           static_cast<const FieldSet&>(member).walkDescendants(visit);
}

}  // namespace TF
