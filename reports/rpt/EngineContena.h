#pragma once

#include <cstdint>
#include <memory>

namespace TF {
class DataManager;
class SaleInfo;
}  // namespace TF

namespace rpt {

class PageInfo;

// What an engine works on.
class EngineContena {
public:
    EngineContena() = default;
    virtual ~EngineContena() = default;
    EngineContena(const EngineContena&) = delete;
    EngineContena& operator=(const EngineContena&) = delete;
};

// What an export engine works on: the data manager (borrowed), the report option word and the
// page model, which the container owns and makes on first request (getPageInfo).
class ExportEngineContena : public EngineContena {
public:
    ExportEngineContena(TF::DataManager* dataManager, std::uint64_t options);
    ~ExportEngineContena() override;

    // Whether the walk stops before the record at `index` of `count`.
    virtual bool checkCancel(std::int32_t index, std::int32_t count);
    // The page model, the same object on every call; this container's is empty.
    virtual PageInfo* getPageInfo();
    // The first sale-information record of the data; null without data manager or record.
    virtual TF::SaleInfo* getFirstSaleInfo() const;

    TF::DataManager* getDataManager() const { return mDataManager; }
    std::uint64_t getOptions() const { return mOptions; }

protected:
    std::unique_ptr<PageInfo> mPageInfo;

private:
    TF::DataManager* mDataManager;
    std::uint64_t mOptions;
};

}  // namespace rpt
