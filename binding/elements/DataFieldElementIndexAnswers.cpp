#include "binding/elements/DataFieldElementIndex.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/xml/IIDXMLElement.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

// The answers of the index: look-ups by key and path, and the elements in document order, made
// from the index's copy of the structure without instantiating anything.

namespace VL {

std::vector<DataFieldElement> DataFieldElementIndex::FindByRecordKey(const WideString& key) const
{
    return FindByRecordKey(StringUtils::ConvertWideStringToUTF8(key));
}

std::vector<DataFieldElement> DataFieldElementIndex::FindByRecordKey(const std::string& key) const
{
    ++mLookUps;
    const auto found = mByRecordKey.find(key);
    return found != mByRecordKey.end() ? InDocumentOrder(found->second.mElements)
                                       : std::vector<DataFieldElement>();
}

std::vector<DataFieldElement> DataFieldElementIndex::FindByDataPath(const WideString& path) const
{
    return FindByDataPath(StringUtils::ConvertWideStringToUTF8(path));
}

std::vector<DataFieldElement> DataFieldElementIndex::FindByDataPath(const std::string& path) const
{
    ++mLookUps;
    const auto found = mByDataPath.find(path);
    return found != mByDataPath.end() ? InDocumentOrder(found->second.ToVector())
                                      : std::vector<DataFieldElement>();
}

std::vector<std::pair<DataFieldElement, std::string>>
DataFieldElementIndex::FindWithDataPathsByRecordKey(const std::string& key) const
{
    std::vector<std::pair<DataFieldElement, std::string>> found;
    for (DataFieldElement& element : FindByRecordKey(key)) {
        const auto entry = mEntries.find(element.GetXMLReference().GetUID().Get());
        std::string path = entry != mEntries.end() ? TextOf(entry->second.mPath) : std::string();
        found.emplace_back(std::move(element), std::move(path));
    }
    return found;
}

bool DataFieldElementIndex::HasRecordKey(const WideString& key) const
{
    return HasRecordKey(StringUtils::ConvertWideStringToUTF8(key));
}

bool DataFieldElementIndex::HasRecordKey(const std::string& key) const
{
    const auto found = mByRecordKey.find(key);
    return found != mByRecordKey.end() && !found->second.mElements.empty();
}

uint64 DataFieldElementIndex::GetRecordKeyStamp(const std::string& key) const
{
    const auto found = mByRecordKey.find(key);
    return found != mByRecordKey.end() ? found->second.mStamp : mReadSerial;
}

std::vector<std::string> DataFieldElementIndex::FindRecordKeysChangedSince(uint64 generation) const
{
    // The changes after `generation`, from the first of them on; a key changed twice is named
    // once.
    const auto first =
        std::upper_bound(mKeyChanges.begin(), mKeyChanges.end(), generation,
                         [](uint64 serial, const std::pair<uint64, const std::string*>& change) {
                             return serial < change.first;
                         });
    std::vector<std::string> keys;
    std::unordered_set<const std::string*> named;
    for (auto change = first; change != mKeyChanges.end(); ++change) {
        if (named.insert(change->second).second) {
            keys.push_back(*change->second);
        }
    }
    return keys;
}

const std::vector<XMLReference>& DataFieldElementIndex::GetAllElements() const
{
    if (!mAllElementsStale) {
        return mAllElements;
    }
    mAllElementsStale = false;
    mAllElements.clear();
    IDataBase* db = mDataBase != nullptr ? mDataBase->Get() : nullptr;
    if (db == nullptr || mRoot == 0) {
        return mAllElements;
    }
    mAllElements.reserve(mEntries.size());
    // Depth first, children in order: the stack holds them last child first.
    std::vector<uint32> stack{mRoot};
    while (!stack.empty()) {
        const uint32 uid = stack.back();
        stack.pop_back();
        mAllElements.emplace_back(db, UID(uid));
        const auto entry = mEntries.find(uid);
        if (entry == mEntries.end()) {
            continue;
        }
        const std::vector<uint32>& children = entry->second.mChildren;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return mAllElements;
}

std::vector<std::size_t> DataFieldElementIndex::PathOf(uint32 uid) const
{
    std::vector<std::size_t> path;
    while (uid != mRoot) {
        const auto entry = mEntries.find(uid);
        if (entry == mEntries.end()) {
            break;
        }
        const auto parent = mEntries.find(entry->second.mParent);
        if (parent == mEntries.end()) {
            break;
        }
        path.push_back(PlaceAmongChildren(parent->first, parent->second.mChildren, uid));
        uid = entry->second.mParent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::size_t DataFieldElementIndex::PlaceAmongChildren(uint32 parent,
                                                      const std::vector<uint32>& children,
                                                      uint32 child) const
{
    // A root with an element for every placed record holds thousands: a search there for each
    // element ordered would make ordering every record's elements grow with the square, and a
    // map of them made after every change would make every change (an undo step) cost them all.
    constexpr std::size_t kSearched = 16;
    if (children.size() <= kSearched) {
        const auto place = static_cast<std::size_t>(
            std::find(children.begin(), children.end(), child) - children.begin());
        mChildrenStepped += place;
        return place;
    }
    // The host's own child list finds a child's index through its map from child to chunk,
    // without stepping over the others. The index is up to date with the document when it
    // answers, so the host's list is the index's copy; the place is still checked against the
    // copy, and a place that does not match is looked up in the copy.
    IDataBase* db = mDataBase != nullptr ? mDataBase->Get() : nullptr;
    const InterfacePtr<IIDXMLElement> element(
        db != nullptr ? XMLReference(db, UID(parent)).Instantiate() : nullptr);
    if (element) {
        const int32 place = element->FindChild(XMLReference(db, UID(child)));
        if (place >= 0 && static_cast<std::size_t>(place) < children.size() &&
            children[static_cast<std::size_t>(place)] == child) {
            return static_cast<std::size_t>(place);
        }
    }
    const auto place = static_cast<std::size_t>(std::find(children.begin(), children.end(), child) -
                                                children.begin());
    mChildrenStepped += place;
    return place;
}

std::vector<DataFieldElement>
DataFieldElementIndex::InDocumentOrder(const std::vector<uint32>& uids) const
{
    IDataBase* db = mDataBase != nullptr ? mDataBase->Get() : nullptr;
    std::vector<DataFieldElement> found;
    found.reserve(uids.size());
    if (uids.size() <= 1) {
        for (const uint32 uid : uids) {
            found.emplace_back(XMLReference(db, UID(uid)));
        }
        return found;
    }
    std::vector<std::vector<std::size_t>> paths;
    paths.reserve(uids.size());
    for (const uint32 uid : uids) {
        paths.push_back(PathOf(uid));
    }
    std::vector<std::size_t> order(uids.size());
    std::iota(order.begin(), order.end(), 0);
    // A parent's path is a prefix of its children's, and so sorts first, as a walk meets it.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return paths[a] < paths[b]; });
    for (const std::size_t i : order) {
        found.emplace_back(XMLReference(db, UID(uids[i])));
    }
    return found;
}

}  // namespace VL
