/*
 * Owns group children in addition order, with a hash index from id to the first child of that id.
 * Sequence order is not stored: getFormats copies the pointers and sorts them stably on each call.
 * The visit, getAllFormats and collectFormats all go through it.
 */
#include "dataengine/tf/FormatSet.h"

#include "dataengine/tf/Format.h"

#include <algorithm>

namespace TF {

static bool lessBySequence(const FormatBase* a, const FormatBase* b)
{
    return a->getSequenceNumber() < b->getSequenceNumber();
}

FormatSet::FormatSet(const std::string& tagName) : FormatBase(tagName) {}

FormatSet::~FormatSet() = default;

void FormatSet::clear()
{
    mFirstChildById.clear();
    mChildren.clear();
}

std::int32_t FormatSet::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    // FormatInfo passes as a FormatSet; any other object is refused and left with the caller.
    if (dynamic_cast<Format*>(child.get()) == nullptr &&
        dynamic_cast<FormatSet*>(child.get()) == nullptr) {
        return XF::kChildRefused;
    }
    std::unique_ptr<FormatBase> entry = XF::takeAs<FormatBase>(child);
    // emplace keeps an existing key, so with two children of id "a" the first added stays indexed.
    mFirstChildById.emplace(entry->getId(), entry.get());
    mChildren.push_back(std::move(entry));
    return XF::kChildAdopted;
}

void FormatSet::reindexChildren()
{
    mFirstChildById.clear();
    for (const auto& child : mChildren) {
        mFirstChildById.emplace(child->getId(), child.get());
    }
}

std::int32_t FormatSet::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitFormatSet(this);
    if (own != kEnterChildren) {
        return own;
    }
    return acceptChildren(visitor);
}

std::int32_t FormatSet::acceptChildren(Visitor& visitor)
{
    std::int32_t result = kSkipChildren;
    for (FormatBase* child : getFormats()) {
        if (foldChildResult(child->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

std::vector<FormatBase*> FormatSet::getFormats() const
{
    std::vector<FormatBase*> formats;
    formats.reserve(mChildren.size());
    for (const auto& child : mChildren) {
        formats.push_back(child.get());
    }
    // Sequence numbers 3, 1, 1 give the two 1s in addition order, then 3.
    std::stable_sort(formats.begin(), formats.end(), lessBySequence);
    return formats;
}

// Field entries of a group and of its groups, each level in sequence order.
static void collectFormats(const FormatSet& set, std::vector<Format*>& found)
{
    for (FormatBase* child : set.getFormats()) {
        if (auto* group = dynamic_cast<const FormatSet*>(child)) {
            collectFormats(*group, found);
        } else if (auto* format = dynamic_cast<Format*>(child)) {
            found.push_back(format);
        }
    }
}

std::vector<Format*> FormatSet::getAllFormats() const
{
    std::vector<Format*> formats;
    collectFormats(*this, formats);
    // Sorting the flattened list again lets a nested field of sequence 1 precede a direct field of
    // sequence 2; ties keep the depth-first order.
    std::stable_sort(formats.begin(), formats.end(), lessBySequence);
    return formats;
}

FormatBase* FormatSet::findFormat(const std::string& id, bool recursive) const
{
    // Only the direct search uses the index; the recursive one walks children in addition order,
    // depth first, reading ids directly.
    if (!recursive) {
        const auto found = mFirstChildById.find(id);
        return found == mFirstChildById.end() ? nullptr : found->second;
    }
    for (const auto& child : mChildren) {
        if (child->getId() == id) {
            return child.get();
        }
        if (const auto* group = dynamic_cast<const FormatSet*>(child.get())) {
            if (FormatBase* inside = group->findFormat(id, true)) {
                return inside;
            }
        }
    }
    return nullptr;
}

}  // namespace TF
