#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace XF {

// What a factory makes for an element name outside its tag table. It knows no attribute and
// refuses every child, so its subtree is dropped with one refusal traced per child.
class UnknownObject : public DataObject {
public:
    explicit UnknownObject(const std::string& tagName);

    std::int32_t onAddChild(std::unique_ptr<DataObject>& child) override;
};

}  // namespace XF
