#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/ProductInfo.h"

#include <string>

namespace TF {

// One sale information record, the element "sale-info": a record keyed by its "pattern-id"
// (its step name, without index) with a form id, an id and an info index. "item-id" and
// "item-name" are not among its attributes.
class SaleInfo : public ProductInfo {
public:
    explicit SaleInfo(const std::string& tagName = kTagSaleInfo);

    // Empties the id and the info index only.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;

    virtual std::string getId() const;
    virtual std::string getInfoIndex() const;

protected:
    // None: the record's members do not stand for a sale information record's attributes.
    AttributeMember findAttributeMember(const std::string& name) const override;

private:
    std::string mId;
    std::string mInfoIndex;
};

}  // namespace TF
