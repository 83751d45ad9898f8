#pragma once

#include "dataengine/xf/DataObject.h"

#include <cstdint>
#include <string>

namespace TF {

// Base of every object of a data tree: the addressable nodes (FieldBase) and the format entries
// (FormatBase). It adds the object's kind, its row in the data-file tag table, and a typed view
// of the parent. Children stay the business of the subclasses.
class BaseDataObject : public XF::DataObject {
public:
    explicit BaseDataObject(const std::string& tagName);

    // The row of the tag name in the data-file tag table; kTypeUnknown for any other tag.
    virtual std::int32_t getType() const;
    virtual bool isType(std::int32_t type) const;
    // The parent when it is a BaseDataObject; null without parent or for a parent of another kind.
    virtual BaseDataObject* getParentObject() const;
};

}  // namespace TF
