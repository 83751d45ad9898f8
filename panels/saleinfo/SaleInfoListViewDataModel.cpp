/*
 * Answers the sale information tree's questions about formats from a data manager it does not own.
 * Rebuild stores the manager and caches only the root form's path. Every other call goes back
 * through FirstSaleInfo and FindRootForm to the manager, so the answers follow the data as it is
 * when asked. Child counts, child lookups and child indices all go through FindFormat, which walks
 * a path down from the root form one format set at a time.
 */
#include "common/VLFactoryList.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/saleinfo/ISaleInfoListViewDataModel.h"

#include <vector>

class SaleInfoListViewDataModel : public CPMUnknown<ISaleInfoListViewDataModel> {
public:
    explicit SaleInfoListViewDataModel(IPMUnknown* boss)
        : CPMUnknown<ISaleInfoListViewDataModel>(boss)
    {}

    void Rebuild(TF::DataManager* manager) override
    {
        mManager = manager;
        // The old path is cleared first, so a manager without sale information records, or a null
        // manager, leaves an empty root path.
        mRootPath.clear();
        if (const TF::FormatInfo* root = FindRootForm()) {
            mRootPath = TF::TXPATH(root->getPathString());
        }
    }

    const TF::TXPATH& GetRootPath() const override { return mRootPath; }

    TF::FormatBase* FindFormat(const TF::TXPATH& path) const override
    {
        TF::FormatBase* current = FindRootForm();
        // An empty path yields the root form itself. For path a/b, the root form must be a format
        // set holding a, and a must be a format set holding b; any other case returns null.
        for (const TF::TXNODE& node : path.getNodes()) {
            const auto* set = dynamic_cast<const TF::FormatSet*>(current);
            current = set != nullptr ? set->findFormat(node.getName(), false) : nullptr;
            if (current == nullptr) {
                return nullptr;
            }
        }
        return current;
    }

    TF::FieldBase* FindSaleInfoField(const TF::TXPATH& path) const override
    {
        const TF::SaleInfo* record = FirstSaleInfo();
        if (record == nullptr) {
            return nullptr;
        }
        const std::vector<TF::FieldBase*> found = record->findFieldsByPath(path);
        // When several fields match the path, only the first is returned.
        return found.empty() ? nullptr : found.front();
    }

    int32 GetChildCount(const TF::TXPATH& path) const override
    {
        const TF::FormatSet* set = FindFormatSet(path);
        return set != nullptr ? static_cast<int32>(set->getFormats().size()) : 0;
    }

    TF::FormatBase* GetChildAt(const TF::TXPATH& path, int32 index) const override
    {
        const TF::FormatSet* set = FindFormatSet(path);
        if (set == nullptr || index < 0) {
            return nullptr;
        }
        const std::vector<TF::FormatBase*> children = set->getFormats();
        // An index at or past the number of children returns null.
        return static_cast<std::size_t>(index) < children.size() ? children[index] : nullptr;
    }

    int32 GetChildIndex(const TF::TXPATH& parent, const TF::TXPATH& child) const override
    {
        const TF::FormatSet* set = FindFormatSet(parent);
        if (set == nullptr) {
            return -1;
        }
        const std::vector<TF::FormatBase*> children = set->getFormats();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Children are matched by their full path text, not by name.
            if (children[i]->getPathString() == child.getText()) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

private:
    const TF::SaleInfo* FirstSaleInfo() const
    {
        if (mManager == nullptr) {
            return nullptr;
        }
        const std::vector<TF::SaleInfo*> records = mManager->getSaleInfos();
        return records.empty() ? nullptr : records.front();
    }

    TF::FormatInfo* FindRootForm() const
    {
        const TF::SaleInfo* record = FirstSaleInfo();
        // The root form is the format referred to by the first sale information record; records
        // after the first are never looked at.
        return record != nullptr ? mManager->getFormatInfo(record->getFormatRef()) : nullptr;
    }

    const TF::FormatSet* FindFormatSet(const TF::TXPATH& path) const
    {
        return dynamic_cast<const TF::FormatSet*>(FindFormat(path));
    }

    TF::DataManager* mManager = nullptr;
    TF::TXPATH mRootPath;
};

CREATE_PMINTERFACE(SaleInfoListViewDataModel, kSaleInfoListViewDataModelImpl);
