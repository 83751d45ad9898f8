#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FieldBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TF {

class SaleInfo;

// Step name of a sale header without "name" attribute.
inline constexpr const char* kDefaultSaleHeaderName = "__SALEHEADER";

// The element "sale-header": the sale information records, keyed by pattern id (byte-wise
// order), of which the first of each id is adopted and a later one refused. Its step has the
// name "__SALEHEADER" and the index "1" until a "name" attribute replaces the name, so its
// records have paths such as __SALEHEADER[1]/P01.
class SaleHeader : public FieldBase {
public:
    explicit SaleHeader(const std::string& tagName = kTagSaleHeader);
    ~SaleHeader() override;

    // Deletes every sale information record.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    // The sale information records in key order.
    std::int32_t accept(Visitor& visitor) override;

    std::vector<SaleInfo*> getSaleInfos() const;
    const std::string& getId() const { return mId; }

private:
    std::map<std::string, std::unique_ptr<SaleInfo>> mSaleInfos;
    std::string mId;
};

}  // namespace TF
