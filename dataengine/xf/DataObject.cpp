#include "dataengine/xf/DataObject.h"

#include "dataengine/util/MessageQuote.h"

#include "dataengine/xf/ObjectArena.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace XF {

// What the object needs only now and then: the attributes not held in members and the tracer.
// A list this long gets an index by name: below it, comparing names one after another is as
// quick and takes no memory.
static constexpr std::size_t kIndexedAttributes = 16;

// What the object needs only now and then: the attributes not held in members and the tracer.
// Each name is in the list once, in no particular order; a long list has an index, so storing
// and finding an attribute take the same time however many the object has.
struct DataObject::Extras {
    const std::string* tagName;
    std::vector<Attribute> attributes;
    // Open addressing over the list, empty for a short list: a power of two of slots, at most
    // half of them used, each 0 (free) or the high half of the name's hash above its position
    // in the list plus one. One array, so a lookup touches one slot and the attribute it names.
    std::vector<std::uint64_t> index;
    Tracer tracer;
};

static std::uint64_t hashOfName(std::string_view name)
{
    return std::hash<std::string_view>()(name);
}

static std::uint64_t slotOf(std::uint64_t hash, std::size_t position)
{
    return (hash & 0xFFFFFFFF00000000u) | (static_cast<std::uint64_t>(position) + 1);
}

// The slot of `name` in the index, or the free slot where it would go.
static std::size_t findSlot(const std::vector<std::uint64_t>& index,
                            const std::vector<std::pair<const std::string*, std::string>>& list,
                            std::string_view name, std::uint64_t hash)
{
    const std::size_t mask = index.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t used = index[slot];
        if (used == 0 ||
            ((used ^ hash) >> 32 == 0 && *list[(used & 0xFFFFFFFFu) - 1].first == name)) {
            return slot;
        }
    }
}

// Makes the index of the whole list afresh, with room for twice its length.
static void rebuildIndex(std::vector<std::uint64_t>& index,
                         const std::vector<std::pair<const std::string*, std::string>>& list)
{
    std::size_t slots = 2 * kIndexedAttributes;
    while (slots < 2 * list.size() + 2) {
        slots *= 2;
    }
    index.assign(slots, 0);
    for (std::size_t position = 0; position < list.size(); ++position) {
        const std::uint64_t hash = hashOfName(*list[position].first);
        index[findSlot(index, list, *list[position].first, hash)] = slotOf(hash, position);
    }
}

// Set by operator new for the constructor, which takes it: whether the memory is an arena's.
static thread_local bool tNewInArena = false;
// Set by the destructor for operator delete, which takes it.
static thread_local bool tDeleteInArena = false;

void* DataObject::operator new(std::size_t bytes)
{
    if (ObjectArena* arena = ObjectArena::current()) {
        tNewInArena = true;
        return arena->allocate(bytes);
    }
    tNewInArena = false;
    return ::operator new(bytes);
}

void DataObject::operator delete(void* memory, std::size_t bytes)
{
    if (tDeleteInArena) {
        tDeleteInArena = false;
        // Most often an object made and deleted at once (a text its parent merged), whose
        // memory the next object takes; otherwise the arena gives it back with all the others.
        ObjectArena::of(memory).giveBack(memory, bytes);
        return;
    }
    ::operator delete(memory);
}

DataObject::DataObject(const std::string& tagName) : mInArena(tNewInArena)
{
    tNewInArena = false;
    setTagName(getTextArena().internTagName(tagName));
}

static constexpr std::uintptr_t kExtrasBit = 1;

DataObject::Extras* DataObject::findExtras() const
{
    return (mTagOrExtras & kExtrasBit) != 0 ? reinterpret_cast<Extras*>(mTagOrExtras & ~kExtrasBit)
                                            : nullptr;
}

const std::string& DataObject::getTagName() const
{
    if (const Extras* extras = findExtras()) {
        return *extras->tagName;
    }
    return *reinterpret_cast<const std::string*>(mTagOrExtras);
}

void DataObject::setTagName(const std::string& interned)
{
    if (Extras* extras = findExtras()) {
        extras->tagName = &interned;
    } else {
        mTagOrExtras = reinterpret_cast<std::uintptr_t>(&interned);
    }
}

void DataObject::deleteExtras()
{
    if (Extras* extras = findExtras()) {
        mTagOrExtras = reinterpret_cast<std::uintptr_t>(extras->tagName);
        delete extras;
    }
}

DataObject::~DataObject()
{
    deleteExtras();
    if (mKeptForRelease) {
        // An object from the heap was kept by the arena of the parent that adopted it.
        (mInArena ? ObjectArena::of(this) : ObjectArena::of(mParent)).forgetForRelease(this);
    }
    tDeleteInArena = mInArena;
}

void DataObject::keepForRelease()
{
    if (!mKeptForRelease && keepsForRelease()) {
        ObjectArena::of(this).keepForRelease(this);
        mKeptForRelease = true;
    }
}

bool DataObject::keepsForRelease() const
{
    return mInArena && ObjectArena::of(this).isKeepingForRelease();
}

void DataObject::keepForReleaseIfLong(const std::string& text)
{
    static const std::size_t kShortCapacity = std::string().capacity();
    if (text.capacity() > kShortCapacity) {
        keepForRelease();
    }
}

void DataObject::keepChildForRelease(DataObject& child, const DataObject& owner)
{
    if (owner.keepsForRelease() && !child.mKeptForRelease) {
        ObjectArena::of(&owner).keepForRelease(&child);
        child.mKeptForRelease = true;
    }
}

ObjectArena& DataObject::getTextArena() const
{
    return mInArena ? ObjectArena::of(this) : ObjectArena::shared();
}

ObjectArena* DataObject::findOwnArena() const
{
    return mInArena ? &ObjectArena::of(this) : nullptr;
}

DataObject::Extras& DataObject::getExtras() const
{
    Extras* extras = findExtras();
    if (extras == nullptr) {
        extras = new Extras{&getTagName(), {}, {}, {}};
        mTagOrExtras = reinterpret_cast<std::uintptr_t>(extras) | kExtrasBit;
        const_cast<DataObject*>(this)->keepForRelease();
    }
    return *extras;
}

void DataObject::clear()
{
    deleteExtras();
    setTagName(getTextArena().internText(std::string()));
    mMemberAttributesSet = 0;
}

ObjectArena* DataObject::getTreeArena()
{
    return nullptr;
}

Tracer& DataObject::getTracer()
{
    return getExtras().tracer;
}

const Tracer& DataObject::getTracer() const
{
    static const Tracer kNoTracer;
    const Extras* extras = findExtras();
    return extras != nullptr ? extras->tracer : kNoTracer;
}

bool DataObject::hasTraceMessages() const
{
    const Extras* extras = findExtras();
    return extras != nullptr && !extras->tracer.getMessages().empty();
}

const DataObject::Attribute* DataObject::findStored(const std::string& name) const
{
    const Extras* extras = findExtras();
    if (extras == nullptr) {
        return nullptr;
    }
    const auto& list = extras->attributes;
    if (extras->index.empty()) {
        const auto found = std::find_if(list.begin(), list.end(), [&name](const Attribute& stored) {
            return *stored.first == name;
        });
        return found != list.end() ? &*found : nullptr;
    }
    const std::uint64_t used = extras->index[findSlot(extras->index, list, name, hashOfName(name))];
    return used != 0 ? &list[(used & 0xFFFFFFFFu) - 1] : nullptr;
}

void DataObject::store(const std::string& name, const std::string& value)
{
    Extras& extras = getExtras();
    auto& list = extras.attributes;
    list.emplace_back(&getTextArena().internText(name), value);
    if (list.size() < kIndexedAttributes) {
        return;
    }
    if (extras.index.size() < 2 * list.size() + 2) {
        rebuildIndex(extras.index, list);
        return;
    }
    const std::uint64_t hash = hashOfName(name);
    extras.index[findSlot(extras.index, list, name, hash)] = slotOf(hash, list.size() - 1);
}

void DataObject::eraseStoredAttribute(const std::string& name)
{
    const Attribute* stored = findStored(name);
    if (stored == nullptr) {
        return;
    }
    // The last attribute takes the place of the erased one; the index is made afresh.
    Extras& extras = *findExtras();
    auto& list = extras.attributes;
    const std::size_t position = static_cast<std::size_t>(stored - list.data());
    if (position + 1 != list.size()) {
        list[position] = std::move(list.back());
    }
    list.pop_back();
    if (list.size() < kIndexedAttributes) {
        extras.index.clear();
    } else {
        rebuildIndex(extras.index, list);
    }
}

DataObject::AttributeMember DataObject::findAttributeMember(const std::string& /*name*/) const
{
    return AttributeMember();
}

std::string DataObject::getAttribute(const std::string& name) const
{
    if (const Attribute* stored = findStored(name)) {
        return stored->second;
    }
    const AttributeMember member = findAttributeMember(name);
    return member.value != nullptr ? *member.value : std::string();
}

std::map<std::string, std::string> DataObject::getAttributes() const
{
    std::map<std::string, std::string> attributes;
    if (const Extras* extras = findExtras()) {
        for (const Attribute& stored : extras->attributes) {
            attributes.emplace(*stored.first, stored.second);
        }
    }
    return attributes;
}

bool DataObject::onSetAttribute(const std::string& /*name*/, const std::string& /*value*/)
{
    return false;
}

void DataObject::storeFirst(const std::string& name, const std::string& value)
{
    if (findStored(name) == nullptr) {
        const AttributeMember member = findAttributeMember(name);
        if (member.value == nullptr) {
            store(name, value);
        } else if ((mMemberAttributesSet & (1u << member.slot)) != 0) {
            // Repeated: the member takes the new value below, the list keeps the first.
            store(name, *member.value);
        } else {
            mMemberAttributesSet |= static_cast<std::uint16_t>(1u << member.slot);
        }
    }
}

bool DataObject::setAttribute(const std::string& name, const std::string& value)
{
    storeFirst(name, value);
    if (onSetAttribute(name, value)) {
        return true;
    }
    getTracer().addMessage(kTraceInvalidAttribute, getTagName(),
                           "Invalid attribute:" + NameForMessage(name) + "=" +
                               NameForMessage(value));
    return false;
}

bool DataObject::takeAttribute(const std::string& name, std::string& value)
{
    storeFirst(name, value);
    if (onTakeAttribute(name, value)) {
        return true;
    }
    getTracer().addMessage(kTraceInvalidAttribute, getTagName(),
                           "Invalid attribute:" + NameForMessage(name) + "=" +
                               NameForMessage(value));
    return false;
}

bool DataObject::onTakeAttribute(const std::string& name, std::string& value)
{
    return onSetAttribute(name, value);
}

std::int32_t DataObject::addChild(std::unique_ptr<DataObject>& child)
{
    assert(child != nullptr && "addChild needs a child");
    DataObject* const offered = child.get();
    const std::int32_t result = onAddChild(child);
    if (result == kChildRefused) {
        assert(child != nullptr && "a refusing onAddChild must leave the child");
        getTracer().addMessage(kTraceInvalidChildNode, getTagName(),
                               "Invalid child node:" +
                                   (child ? NameForMessage(child->getTagName()) : std::string()));
    }
    if (result == kChildAdopted) {
        assert(child == nullptr && "an adopting onAddChild must take the child");
        offered->mParent = this;
    }
    return result;
}

}  // namespace XF
