#pragma once

#include "dataengine/tf/Record.h"

#include <string>

namespace TF {

// The record kind of sale information; it adds nothing to a record.
class ProductInfo : public Record {
public:
    explicit ProductInfo(const std::string& tagName) : Record(tagName) {}
};

}  // namespace TF
