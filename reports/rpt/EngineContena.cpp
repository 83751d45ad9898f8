/*
 * Gives the export container its default behaviour. checkCancel never cancels. The page model is
 * made once, on the first request, and the same object is returned afterwards. The first sale
 * record is looked up through the data manager. An out_of_range from that lookup is answered with
 * null, as when there is no manager.
 */
#include "reports/rpt/EngineContena.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/SaleInfo.h"
#include "reports/rpt/PageInfo.h"

#include <stdexcept>

namespace rpt {

ExportEngineContena::ExportEngineContena(TF::DataManager* dataManager, std::uint64_t options)
    : mDataManager(dataManager), mOptions(options)
{}

ExportEngineContena::~ExportEngineContena() = default;

bool ExportEngineContena::checkCancel(std::int32_t /*index*/, std::int32_t /*count*/)
{
    return false;
}

PageInfo* ExportEngineContena::getPageInfo()
{
    if (!mPageInfo) {
        mPageInfo = std::make_unique<PageInfo>();
    }
    return mPageInfo.get();
}

TF::SaleInfo* ExportEngineContena::getFirstSaleInfo() const
{
    if (!mDataManager) {
        return nullptr;
    }
    try {
        return mDataManager->getSaleInfoAt(0);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace rpt
