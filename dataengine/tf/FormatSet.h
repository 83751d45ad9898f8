#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FormatBase.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace TF {

class Format;

// A group entry of a format definition, the element "field-set" (and the base of a form). It
// adopts format entries of every kind and owns them. Sequence order means ascending sequence
// number, entries with equal numbers in order of addition. A look-up of a direct child by id
// takes constant time on average (a hash index kept with the children); the first child added
// with an id answers.
class FormatSet : public FormatBase {
public:
    explicit FormatSet(const std::string& tagName = kTagFormatSet);
    ~FormatSet() override;

    // Deletes every child; the entry's own members stay.
    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    // The children in sequence order.
    std::int32_t accept(Visitor& visitor) override;

    // The children in sequence order.
    virtual std::vector<FormatBase*> getFormats() const;
    // Every field entry below, groups replaced by their own entries at every depth, in sequence
    // order.
    virtual std::vector<Format*> getAllFormats() const;
    // The first child whose id is `id`; with `recursive`, a group child that does not match is
    // searched the same way before the next child. Null when none.
    virtual FormatBase* findFormat(const std::string& id, bool recursive) const;

    const std::vector<std::unique_ptr<FormatBase>>& getChildrenInOrder() const { return mChildren; }
    // Builds the index of children by id again (a child's id changed after it was adopted).
    void reindexChildren();

protected:
    // The walk over the children in sequence order, once the visit answered kEnterChildren.
    std::int32_t acceptChildren(Visitor& visitor);

private:
    std::vector<std::unique_ptr<FormatBase>> mChildren;
    std::unordered_map<std::string, FormatBase*> mFirstChildById;
};

}  // namespace TF
