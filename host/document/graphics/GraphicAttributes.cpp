/*
 * Handles graphic attributes in three forms. A fixed table maps each attribute class to its value
 * kind and short name. Each page item keeps a persistent store of its attributes in a vector
 * sorted by class. Transient objects hold one value per attribute boss, and command data holds a
 * list of such bosses plus the options. Values flow from attribute bosses, through the list in the
 * command data, into each item's store; setting a value there marks the item dirty first.
 */
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/graphics/GraphicAttributeList.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IGraphicAttributeValue.h"
#include "host/document/graphics/IGraphicAttributes.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Graphic attributes: their kinds and names, the attributes of page items, attributes as
// objects and lists of them.
namespace host {

namespace {
struct AttributeInfo {
    ClassID mClass;
    GraphicAttributeKind mKind;
    const char* mName;
};
// The three lookups below scan these five entries in order and stop at the first match.
constexpr AttributeInfo kAttributes[] = {
    {kFillSwatchAttrBoss, GraphicAttributeKind::kSwatch, "fill"},
    {kStrokeSwatchAttrBoss, GraphicAttributeKind::kSwatch, "stroke"},
    {kStrokeWeightAttrBoss, GraphicAttributeKind::kReal, "stroke-weight"},
    {kOpacityAttrBoss, GraphicAttributeKind::kReal, "opacity"},
    {kNonprintingAttrBoss, GraphicAttributeKind::kBoolean, "nonprinting"},
};
}  // namespace

GraphicAttributeKind GetGraphicAttributeKind(ClassID attribute)
{
    for (const AttributeInfo& info : kAttributes) {
        if (info.mClass == attribute) {
            return info.mKind;
        }
    }
    return GraphicAttributeKind::kUnknown;
}

const char* GetGraphicAttributeName(ClassID attribute)
{
    for (const AttributeInfo& info : kAttributes) {
        if (info.mClass == attribute) {
            return info.mName;
        }
    }
    // Unknown classes still give a non-null string, so callers can use the result without a null
    // check.
    return "";
}

ClassID FindGraphicAttribute(const char* name)
{
    for (const AttributeInfo& info : kAttributes) {
        // `name` must not be null, because strcmp reads it directly; a name not in the table gives
        // kInvalidClass.
        if (std::strcmp(info.mName, name) == 0) {
            return info.mClass;
        }
    }
    return kInvalidClass;
}

// IGraphicAttributes (kGraphicAttributesImpl, on page items), persistent: per attribute its
// class, then swatch UID, real and boolean.
class GraphicAttributes final : public CPMUnknown<IGraphicAttributes> {
public:
    explicit GraphicAttributes(IPMUnknown* boss) : CPMUnknown<IGraphicAttributes>(boss) {}

    bool16 GetAttribute(ClassID attribute, GraphicAttributeValue& value) const override
    {
        const auto found = Find(attribute);
        // lower_bound returns the first entry not before the class, so the class must still be
        // compared: for a missing class it points at the next larger class or at the end.
        if (found == mAttributes.end() || found->first != attribute) {
            return kFalse;
        }
        value = found->second;
        return kTrue;
    }
    std::vector<ClassID> GetAttributeClasses() const override
    {
        std::vector<ClassID> classes;
        // The classes come out in ascending order because mAttributes is kept sorted.
        for (const auto& [attribute, value] : mAttributes) {
            classes.push_back(attribute);
        }
        return classes;
    }
    void SetAttribute(ClassID attribute, const GraphicAttributeValue& value) override
    {
        // Marks the item changed before Put alters it. Put keeps the vector sorted whether the
        // class is new or already present.
        PreDirty();
        Put(attribute, value);
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // When writing, `count` carries the size out; when reading, XferInt32 overwrites it with
        // the stored count.
        int32 count = static_cast<int32>(mAttributes.size());
        stream.XferInt32(count);
        if (stream.IsReading()) {
            // Cleared before the count is checked, so a bad stream leaves the item with no
            // attributes.
            mAttributes.clear();
            // Each attribute takes 4 + 4 + 8 + 2 bytes.
            if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / 18) {
                stream.SetBad();
                return;
            }
            mAttributes.reserve(static_cast<std::size_t>(count));
            for (int32 i = 0; i < count; ++i) {
                ClassID attribute;
                GraphicAttributeValue value;
                XferAttribute(stream, attribute, value);
                // Put is used instead of push_back, so the entries end up sorted even if stored
                // out of order, and a repeated class keeps only its last value.
                Put(attribute, value);
            }
            // Gives back spare capacity when repeated classes left fewer entries than were
            // reserved.
            mAttributes.shrink_to_fit();
            return;
        }
        for (auto& [attribute, value] : mAttributes) {
            // Passed through a copy because the transfer takes a reference for both directions,
            // and the sorted key must not be touched while writing.
            ClassID key = attribute;
            XferAttribute(stream, key, value);
        }
    }

private:
    static void XferAttribute(IPMStream& stream, ClassID& attribute, GraphicAttributeValue& value)
    {
        // This field order fixes the stream layout. Reading and writing share this one function,
        // so the two directions cannot drift apart.
        stream.XferID(attribute);
        stream.XferID(value.mSwatch);
        stream.XferReal(value.mReal);
        stream.XferBool(value.mBoolean);
    }

    using Attribute = std::pair<ClassID, GraphicAttributeValue>;

    // The first attribute whose class is not before `attribute`.
    std::vector<Attribute>::const_iterator Find(ClassID attribute) const
    {
        return std::lower_bound(
            mAttributes.begin(), mAttributes.end(), attribute,
            [](const Attribute& held, ClassID wanted) { return held.first < wanted; });
    }
    // Sets the attribute's value, adding it in its place when it has none.
    void Put(ClassID attribute, const GraphicAttributeValue& value)
    {
        // Turns Find's const_iterator into a mutable one at the same offset, so the entry can be
        // changed in place or used as the insert position.
        const auto found = mAttributes.begin() + (Find(attribute) - mAttributes.cbegin());
        if (found != mAttributes.end() && found->first == attribute) {
            found->second = value;
        } else {
            // Inserting at the lower-bound position keeps the order; for example, a new class B
            // lands between existing classes A and C.
            mAttributes.emplace(found, attribute, value);
        }
    }

    // In the order of their classes (which is the order they are written in). A page item
    // holds a handful, and thousands of items (marks) hold them: a sorted array costs an item
    // one block, where a tree costs a node of its own per attribute.
    std::vector<Attribute> mAttributes;
};

// IGraphicAttributeValue (kGraphicAttributeValueImpl, on attribute bosses), not persistent.
class GraphicAttributeValueImpl final : public CPMUnknown<IGraphicAttributeValue> {
public:
    explicit GraphicAttributeValueImpl(IPMUnknown* boss) : CPMUnknown<IGraphicAttributeValue>(boss)
    {}

    ClassID GetAttributeClass() const override
    {
        // The class is taken from the boss the interface sits on, so one implementation serves
        // every attribute class; without a boss the answer is kInvalidClass.
        const Boss* boss = Boss::FromInterface(this);
        return boss ? boss->GetClass() : kInvalidClass;
    }
    const GraphicAttributeValue& GetValue() const override { return mValue; }
    void SetValue(const GraphicAttributeValue& value) override { mValue = value; }

private:
    GraphicAttributeValue mValue;
};

// IAttributeListData (kAttributeListDataImpl), not persistent.
class AttributeListData final : public CPMUnknown<IAttributeListData> {
public:
    explicit AttributeListData(IPMUnknown* boss) : CPMUnknown<IAttributeListData>(boss) {}

    void AddAttribute(const IPMUnknown* attribute) override { mList.ApplyAttribute(attribute); }
    // Replaces the whole list, including any attributes added before.
    void SetAttributeList(const GraphicAttributeList& attributes) override { mList = attributes; }
    const GraphicAttributeList* GetAttributeList() const override { return &mList; }
    void SetOptions(bool16 intoGroups, bool16 notify) override
    {
        mIntoGroups = intoGroups;
        mNotify = notify;
    }
    bool16 GetIntoGroups() const override { return mIntoGroups; }
    bool16 GetNotify() const override { return mNotify; }

private:
    GraphicAttributeList mList;
    bool16 mIntoGroups = kFalse;
    // Notification is on by default, so the command broadcasts unless SetOptions turns it off;
    // groups are entered only when asked.
    bool16 mNotify = kTrue;
};

// Only GraphicAttributes is registered as persistent; the value and list-data implementations are
// transient.
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(GraphicAttributes, kGraphicAttributesImpl);
HOST_REGISTER_IMPLEMENTATION(GraphicAttributeValueImpl, kGraphicAttributeValueImpl);
HOST_REGISTER_IMPLEMENTATION(AttributeListData, kAttributeListDataImpl);

}  // namespace host

void GraphicAttributeList::ApplyAttribute(const IPMUnknown* attribute)
{
    InterfacePtr<IGraphicAttributeValue> value(attribute, UseDefaultIID());
    if (!value) {
        return;
    }
    InterfacePtr<IPMUnknown> held(attribute, IID_IPMUNKNOWN);
    for (InterfacePtr<IPMUnknown>& existing : mAttributes) {
        InterfacePtr<IGraphicAttributeValue> existingValue(existing, UseDefaultIID());
        // Scans linearly by class. For example, applying fill, then stroke, then a second fill
        // leaves [second fill, stroke].
        if (existingValue->GetAttributeClass() == value->GetAttributeClass()) {
            // The assignment releases the list's reference to the attribute being replaced.
            existing = held;
            return;
        }
    }
    mAttributes.push_back(held);
}

const IPMUnknown* GraphicAttributeList::GetAttribute(int32 index) const
{
    // The raw pointer stays valid only while the list still holds that attribute.
    return index >= 0 && index < CountBossAttributes()
               ? mAttributes[static_cast<std::size_t>(index)].get()
               : nullptr;
}
