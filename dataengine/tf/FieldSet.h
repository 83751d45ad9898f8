#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FieldBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TF {

// A named group of nodes, the element "property-set". It adopts fields and field sets (of any
// kind), refuses everything else, and owns what it adopts. Children are kept twice: filed by name
// (name order, equal names in order of addition) and in order of addition. A child is filed by
// name at the first look-up after its adoption, under the name and index it has then. Look-ups
// by name and index are logarithmic; duplicate names and duplicate indexes are accepted, the
// child added first answering.
class FieldSet : public FieldBase {
public:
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

    std::vector<FieldBase*> getChildren() const;  // name order
    const std::vector<FieldBase*>& getChildrenInOrder() const { return mChildrenInOrder; }
    std::size_t getChildCount() const { return mChildrenInOrder.size(); }

protected:
    // The walk over the children in document order, once the visit answered kEnterChildren.
    std::int32_t acceptChildren(Visitor& visitor);

private:
    // The children of one name, in order of addition; most names have one child, kept without
    // a further allocation. A large group also keeps its members sorted by index number
    // (stable), so that a look-up by index stays logarithmic.
    struct NameGroup {
        FieldBase* first = nullptr;
        std::vector<FieldBase*> later;
        std::vector<std::pair<std::uint32_t, FieldBase*>> byIndex;

        std::size_t size() const { return 1 + later.size(); }
        template <typename Visit>
        void forEach(Visit visit) const
        {
            visit(first);
            for (FieldBase* member : later) {
                visit(member);
            }
        }
    };

    // Files the children added since the last look-up by name. The name index is built on the
    // first look-up rather than while a file is read: a loaded tree holds millions of nodes, most
    // of which are never looked up by name, and the index would double their memory.
    void updateNameIndex() const;
    void fileByName(FieldBase* child) const;
    const NameGroup* findGroup(const std::string& name) const;
    static void collectByPath(const FieldSet& set, const TXPATH& path, std::size_t step,
                              std::vector<FieldBase*>& found);
    static bool walkMember(FieldBase& member, const std::function<bool(FieldBase&)>& visit);

    std::vector<std::unique_ptr<FieldBase>> mChildren;  // owns the children, in order of addition
    std::vector<FieldBase*> mChildrenInOrder;
    mutable std::map<std::string, NameGroup> mChildrenByName;
    mutable std::size_t mNamedCount = 0;  // children filed in mChildrenByName
};

}  // namespace TF
