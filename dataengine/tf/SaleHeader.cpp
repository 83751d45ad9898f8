/*
 * Holds the records of a sale-header element in a map keyed by each record's name, and keeps the
 * header's own name and id from its attributes. Children are adopted only when they are SaleInfo
 * and their name is not yet taken. accept calls visitSaleHeader and, only on kEnterChildren, walks
 * the records in key order, folding each answer with foldChildResult.
 */
#include "dataengine/tf/SaleHeader.h"

#include "dataengine/tf/SaleInfo.h"

namespace TF {

SaleHeader::SaleHeader(const std::string& tagName) : FieldBase(tagName)
{
    setName(kDefaultSaleHeaderName);
}

SaleHeader::~SaleHeader() = default;

void SaleHeader::clear()
{
    mSaleInfos.clear();
}

bool SaleHeader::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        setName(value);
        return true;
    }
    if (name == "id") {
        mId = value;
        return true;
    }
    return false;
}

std::int32_t SaleHeader::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    auto* saleInfo = dynamic_cast<SaleInfo*>(child.get());
    if (saleInfo == nullptr) {
        return XF::kChildRefused;
    }
    // try_emplace makes an empty slot only for a new name, so a second record with the same
    // pattern id is refused and the first stays; on refusal the child is left untouched.
    const auto [slot, inserted] = mSaleInfos.try_emplace(saleInfo->getName());
    if (!inserted) {
        return XF::kChildRefused;
    }
    slot->second = XF::takeAs<SaleInfo>(child);
    return XF::kChildAdopted;
}

std::int32_t SaleHeader::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitSaleHeader(this);
    if (own != kEnterChildren) {
        return own;
    }
    // A header without records answers kSkipChildren.
    std::int32_t result = kSkipChildren;
    for (const auto& [key, saleInfo] : mSaleInfos) {
        if (foldChildResult(saleInfo->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

std::vector<SaleInfo*> SaleHeader::getSaleInfos() const
{
    std::vector<SaleInfo*> saleInfos;
    saleInfos.reserve(mSaleInfos.size());
    for (const auto& [key, saleInfo] : mSaleInfos) {
        saleInfos.push_back(saleInfo.get());
    }
    return saleInfos;
}

}  // namespace TF
