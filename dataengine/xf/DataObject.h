#pragma once

#include "dataengine/xf/Tracer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace XF {

class ObjectArena;

// Answers of DataObject::onAddChild.
constexpr std::int32_t kChildAdopted = 0;  // the parent now owns the child
constexpr std::int32_t kChildMerged = 1;   // the parent took what it needed; child stays unowned
constexpr std::int32_t kChildRefused = 2;  // traced as an invalid child; the child stays unowned

// Base of every object built from an XML element: its tag name, the attributes it was given, a
// borrowed link to the parent that adopted it and the tracer of its refusals. Subclasses decide
// which attributes they know and which children they take, and keep their children in members
// of their own; the base keeps no child list. An unowned child (merged or refused) stays with
// whoever built it, who deletes it.
//
// Each attribute is stored once: a subclass that keeps a known attribute in a typed member says
// so through findAttributeMember, and getAttribute reads that member (so it also answers what a
// setter of the subclass put there); every other attribute
// (unknown ones, known ones without a member, and the first value of a repeated one) is kept in
// a list beside the object, made only for the objects that need it, like the tracer. Tag names
// and attribute names are interned. Objects made while an arena is current (see ObjectArena)
// live in that arena's memory, and so do their interned texts.
class DataObject {
public:
    explicit DataObject(const std::string& tagName);
    DataObject(const DataObject&) = delete;
    DataObject& operator=(const DataObject&) = delete;
    virtual ~DataObject();

    // Memory from the current arena, if any, else from the heap; delete gives heap memory back
    // and arena memory to its arena, which reuses it only when it was the last it handed out
    // (see ObjectArena::giveBack).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* memory, std::size_t bytes);

    // Empties the tag name, the attributes and the tracer; the parent link stays. Overrides
    // empty their own members instead and do not call this version.
    virtual void clear();

    // The stored value, or an empty text when the object has no attribute of that name.
    virtual std::string getAttribute(const std::string& name) const;

    // Hook run after setAttribute stored (or kept) an attribute: true when the object knows it.
    // An override that keeps an attribute in a member overrides findAttributeMember to match,
    // and one that does not pass names on to its base's hook does not pass them on there either.
    virtual bool onSetAttribute(const std::string& name, const std::string& value);

    // The same hook for a value the caller gives up (see takeAttribute): an override may move
    // it into a member when it answers true; by default onSetAttribute.
    virtual bool onTakeAttribute(const std::string& name, std::string& value);

    // Hook that decides about a child. To adopt it, move it out of `child` (see takeAs) and
    // answer kChildAdopted; to merge or refuse it, leave `child` as it is. `child` may be null.
    virtual std::int32_t onAddChild(std::unique_ptr<DataObject>& child) = 0;

    // The arena in which the parser binding makes the objects of the tree below this object when
    // it is a document's object; null (the heap) unless a subclass keeps one.
    virtual ObjectArena* getTreeArena();

    const std::string& getTagName() const;

    // Stores the attribute unless one of that name is already stored (the first value stays),
    // then asks onSetAttribute with the value given; an unknown attribute is traced. Answers
    // whether the object knows the attribute.
    [[nodiscard]] bool setAttribute(const std::string& name, const std::string& value);
    // setAttribute for a value the caller gives up: a known attribute may keep it without a
    // copy (onTakeAttribute), so that a long value is not held twice; `value` is then empty or
    // unspecified.
    [[nodiscard]] bool takeAttribute(const std::string& name, std::string& value);

    // Offers a child (not null). Adopted: `child` is emptied and its parent is this object.
    // Merged or refused: `child` still holds it; a refusal is traced here.
    [[nodiscard]] std::int32_t addChild(std::unique_ptr<DataObject>& child);

    // The tracer, made on first use; the const form answers an empty tracer when there is none.
    Tracer& getTracer();
    const Tracer& getTracer() const;
    bool hasTraceMessages() const;
    bool hasParent() const { return mParent != nullptr; }
    DataObject* getParent() const { return mParent; }
    // Every attribute stored in the list (see above), by name: those held in typed members are
    // not among them.
    std::map<std::string, std::string> getAttributes() const;
    // Whether the object lives in an arena's memory.
    bool isInArena() const { return mInArena; }
    // A number a family of subclasses sets in its constructors to tell its kinds apart without a
    // cast (see TF::FieldBase); 0 unless one does.
    std::uint8_t getKindTag() const { return mKindTag; }

protected:
    // A typed member that holds a known attribute: its slot (0 to 15, one per attribute name of
    // the class) and its value; slot -1 when the class keeps no member for the name.
    struct AttributeMember {
        std::int32_t slot = -1;
        const std::string* value = nullptr;
    };
    virtual AttributeMember findAttributeMember(const std::string& name) const;

    // The arena that keeps this object's shared texts: its own, or the process's for an object
    // on the heap.
    ObjectArena& getTextArena() const;
    // The arena the object lives in, or null for an object on the heap.
    ObjectArena* findOwnArena() const;
    // Says that the object holds something outside its arena, so that letting its tree go still
    // destroys it (see ObjectArena); nothing for an object on the heap.
    void keepForRelease();
    // The same when `text`, a member of the object, holds memory of its own (a text longer than
    // a string keeps inside itself).
    void keepForReleaseIfLong(const std::string& text);
    // Has a child adopted by `owner` destroyed when the owner's tree is let go: a child from the
    // heap below an object of an arena, or one whose class holds members outside the arena.
    static void keepChildForRelease(DataObject& child, const DataObject& owner);
    // Whether the object lives in an arena that keeps objects for a release (see ObjectArena).
    bool keepsForRelease() const;
    void setKindTag(std::uint8_t tag) { mKindTag = tag; }
    // Drops a stored attribute from the list (see getAttributes); nothing when there is none.
    void eraseStoredAttribute(const std::string& name);

private:
    struct Extras;
    using Attribute = std::pair<const std::string*, std::string>;

    Extras& getExtras() const;
    // The extras when the object has any, else null.
    Extras* findExtras() const;
    void setTagName(const std::string& interned);
    void deleteExtras();
    const Attribute* findStored(const std::string& name) const;
    void store(const std::string& name, const std::string& value);
    // The part of setAttribute before the hook: the value stored unless it is kept in a member.
    void storeFirst(const std::string& name, const std::string& value);

    // The interned tag name, or, with the low bit set, the extras, which then hold the tag name:
    // one word for both, as most objects never have extras and a tree has millions of objects.
    mutable std::uintptr_t mTagOrExtras = 0;
    DataObject* mParent = nullptr;
    std::uint16_t mMemberAttributesSet = 0;  // slots of members set through setAttribute
    bool mInArena = false;
    std::uint8_t mKindTag = 0;
    bool mKeptForRelease = false;
};

// Moves `child` into an owner of type T when it is a T (or derived from it) and answers that
// owner; otherwise answers null and leaves `child` untouched. For onAddChild overrides:
//     if (auto field = XF::takeAs<TF::Field>(child)) { mFields.push_back(std::move(field)); ... }
template <typename T>
std::unique_ptr<T> takeAs(std::unique_ptr<DataObject>& child)
{
    T* typed = dynamic_cast<T*>(child.get());
    if (typed == nullptr) {
        return nullptr;
    }
    child.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace XF
