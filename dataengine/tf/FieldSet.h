#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FieldBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TF {

// A named group of nodes, the element "property-set". It adopts fields and field sets (of any
// kind), refuses everything else, and owns what it adopts. The children form one list in order
// of addition (each child links to the next). A set of a few children (most records of a
// catalogue) is searched by name in that list. A larger one uses an index of the children
// ordered by name and index number, made at the first look-up and brought up to date by the next
// look-up after further additions, under the names and indexes the children have then: a loaded
// tree holds millions of nodes, most of which are never looked up by name. Look-ups by name and
// index are then logarithmic; duplicate names and duplicate indexes are accepted, the child
// added first answering.
class FieldSet : public FieldBase {
public:
    // The children in order of addition, as a range for range-based for loops.
    class ChildRange {
    public:
        class Iterator {
        public:
            explicit Iterator(FieldBase* node) : mNode(node) {}
            FieldBase* operator*() const { return mNode; }
            Iterator& operator++()
            {
                mNode = mNode->mNextSibling;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return mNode != other.mNode; }

        private:
            FieldBase* mNode;
        };

        explicit ChildRange(FieldBase* first) : mFirst(first) {}
        Iterator begin() const { return Iterator(mFirst); }
        Iterator end() const { return Iterator(nullptr); }
        bool empty() const { return mFirst == nullptr; }

    private:
        FieldBase* mFirst;
    };

    explicit FieldSet(const std::string& tagName = kTagFieldSet);
    ~FieldSet() override;

    // Deletes every child; the step and the marks stay.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    // kMarkSubtree passes the mark down through the whole subtree, kMarkAncestors up through
    // every FieldBase ancestor.
    void setIgnoreRecursive(bool flag, std::int32_t mode) override;
    void setIgnorePasteRecursive(bool flag, std::int32_t mode) override;
    std::int32_t accept(Visitor& visitor) override;

    // Whether any node below answers isIgnoreInherited.
    virtual bool hasIgnoredDescendant() const;
    // Index number to child, of the children of that name (of all children for an empty name);
    // of two children with one index number the one added first.
    virtual std::map<std::uint32_t, FieldBase*> getChildrenByName(const std::string& name) const;
    // The child with that name and index number, or null.
    virtual FieldBase* getChild(const std::string& name, std::uint32_t index) const;
    // The children of the step's name when the step has no index, else the one of its index.
    virtual std::map<std::uint32_t, FieldBase*> getChildrenByNode(const TXNODE& step) const;
    virtual std::vector<FieldBase*> getChildList(bool documentOrder) const;
    // The nodes that a path relative to this set reaches (its root is not used); a step without
    // index follows every index of its name, in increasing index number.
    virtual std::vector<FieldBase*> findByPath(const TXPATH& path) const;
    // Every node below, in pre-order: each child in name order, followed by its descendants.
    virtual std::vector<FieldBase*> getDescendants() const;

    // Walks the nodes below in the order of getDescendants, without collecting them, until
    // `visit` answers false; answers whether the walk reached the end.
    bool walkDescendants(const std::function<bool(FieldBase&)>& visit) const;

    // The look-ups of getChild and getChildrenByNode for names and indexes given as text.
    FieldBase* findChild(std::string_view name, std::uint32_t index) const;
    // The child of that name with the lowest index number (of those, the one added first).
    FieldBase* findLowestChild(std::string_view name) const;
    // The child of that name whose index text is exactly `indexText`, or null.
    FieldBase* findChildByStepText(std::string_view name, std::string_view indexText) const;

    std::vector<FieldBase*> getChildren() const;  // name order, equal names in order of addition
    // Appends the children to `children` in the order of getChildren.
    void appendChildren(std::vector<FieldBase*>& children) const;
    ChildRange getChildrenInOrder() const { return ChildRange(mFirstChild); }
    std::size_t getChildCount() const { return mChildCount; }

protected:
    // The walk over the children in document order, once the visit answered kEnterChildren.
    std::int32_t acceptChildren(Visitor& visitor);
    XF::DataObject::AttributeMember findAttributeMember(const std::string& name) const override;

private:
    // The children ordered by name, then index number, then order of addition.
    struct NameIndex {
        std::vector<FieldBase*> children;
        const FieldBase* lastFiled = nullptr;  // the last child of the list that is filed
    };

    // Up to this many children, a look-up by name walks the list: that costs less than making
    // and keeping an index for the set.
    static constexpr std::uint32_t kSearchedInListCount = 32;

    bool isSearchedInList() const { return mChildCount <= kSearchedInListCount; }
    // Files the children added since the last look-up by name.
    const NameIndex& getNameIndex() const;
    void deleteChildren();
    static void collectByPath(const FieldSet& set, const TXPATH& path, std::size_t step,
                              std::vector<FieldBase*>& found);
    static bool walkMember(FieldBase& member, const std::function<bool(FieldBase&)>& visit);

    FieldBase* mFirstChild = nullptr;  // the list of the children, which the set deletes
    FieldBase* mLastChild = nullptr;
    std::uint32_t mChildCount = 0;
    mutable std::unique_ptr<NameIndex> mNameIndex;
};

}  // namespace TF
