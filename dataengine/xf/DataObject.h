#pragma once

#include "dataengine/xf/Tracer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace XF {

// Answers of DataObject::onAddChild.
constexpr std::int32_t kChildAdopted = 0;  // the parent now owns the child
constexpr std::int32_t kChildMerged = 1;   // the parent took what it needed; child stays unowned
constexpr std::int32_t kChildRefused = 2;  // traced as an invalid child; the child stays unowned

// Base of every object built from an XML element: its tag name, every attribute it was given
// (known or not), a borrowed link to the parent that adopted it and the tracer of its refusals.
// Subclasses decide which attributes they know and which children they take, and keep their
// children in members of their own; the base keeps no child list. An unowned child (merged or
// refused) stays with whoever built it, who deletes it.
class DataObject {
public:
    explicit DataObject(const std::string& tagName);
    DataObject(const DataObject&) = delete;
    DataObject& operator=(const DataObject&) = delete;
    virtual ~DataObject();

    // Empties the tag name, the attributes and the tracer; the parent link stays. Overrides
    // empty their own members instead and do not call this version.
    virtual void clear();

    // The stored value, or an empty text when the object has no attribute of that name.
    virtual std::string getAttribute(const std::string& name) const;

    // Hook run after setAttribute stored (or kept) an attribute: true when the object knows it.
    virtual bool onSetAttribute(const std::string& name, const std::string& value);

    // Hook that decides about a child. To adopt it, move it out of `child` (see takeAs) and
    // answer kChildAdopted; to merge or refuse it, leave `child` as it is. `child` may be null.
    virtual std::int32_t onAddChild(std::unique_ptr<DataObject>& child) = 0;

    const std::string& getTagName() const { return mTagName; }

    // Stores the attribute unless one of that name is already stored (the first value stays),
    // then asks onSetAttribute with the value given; an unknown attribute is traced. Answers
    // whether the object knows the attribute.
    [[nodiscard]] bool setAttribute(const std::string& name, const std::string& value);

    // Offers a child (not null). Adopted: `child` is emptied and its parent is this object.
    // Merged or refused: `child` still holds it; a refusal is traced here.
    [[nodiscard]] std::int32_t addChild(std::unique_ptr<DataObject>& child);

    Tracer& getTracer() { return mTracer; }
    const Tracer& getTracer() const { return mTracer; }
    bool hasParent() const { return mParent != nullptr; }
    DataObject* getParent() const { return mParent; }
    // Every stored attribute, by name.
    std::map<std::string, std::string> getAttributes() const;

private:
    // The stored attribute of that name, or null.
    const std::string* findAttribute(const std::string& name) const;

    std::string mTagName;
    // Each attribute as one text, its name, a zero byte and its value (XML names and values
    // hold no zero byte), sorted by name: a data file's tree holds millions of attributes, and
    // most of these texts fit a string's own storage, so an attribute costs no allocation.
    std::vector<std::string> mAttributes;
    DataObject* mParent = nullptr;
    Tracer mTracer;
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
