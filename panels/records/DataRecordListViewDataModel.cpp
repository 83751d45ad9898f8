#include "common/VLFactoryList.h"
#include "dataengine/tf/KeyIndex.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/records/IDataRecordListViewDataModel.h"

#include <string>
#include <string_view>
#include <vector>

// The record list's model: the format name and the records in list order, borrowed from the
// session's data, with each key's first position, so that a row finds its record at once (every
// row made asks for its record by key).
class DataRecordListViewDataModel : public CPMUnknown<IDataRecordListViewDataModel> {
public:
    explicit DataRecordListViewDataModel(IPMUnknown* boss)
        : CPMUnknown<IDataRecordListViewDataModel>(boss)
    {}

    void SetRecords(const PMString& formatName, const std::vector<TF::Record*>& records) override
    {
        mFormatName = formatName;
        if (&records != &mRecords) {
            mRecords = records;
        }
        mIndexByKey.clear();
        mIndexByKey.reserve(mRecords.size());
        mDistinctKeys = true;
        for (std::size_t i = 0; i < mRecords.size(); ++i) {
            if (mRecords[i] != nullptr &&
                !mIndexByKey.insert(mRecords[i]->getName(), static_cast<int32>(i))) {
                mDistinctKeys = false;
            }
        }
    }
    const PMString& GetFormatName() const override { return mFormatName; }
    int32 GetRecordCount() const override { return static_cast<int32>(mRecords.size()); }
    TF::Record* GetRecordAt(int32 index) const override
    {
        return index >= 0 && index < GetRecordCount() ? mRecords[index] : nullptr;
    }
    int32 IndexOfKey(const PMString& key) const override
    {
        const int32 index = mIndexByKey.find(std::string_view(key.GetUTF8Ref()));
        return index != TF::KeyIndex::kAbsent ? index : -1;
    }
    TF::Record* GetRecordByKey(const PMString& key) const override
    {
        return GetRecordAt(IndexOfKey(key));
    }
    bool HasDistinctKeys() const override { return mDistinctKeys; }
    std::vector<TF::Record*> GetRecords() const override { return mRecords; }
    void Clear() override
    {
        mRecords.clear();
        mIndexByKey.clear();
        mDistinctKeys = true;
        mFormatName = PMString();
    }

private:
    PMString mFormatName;
    std::vector<TF::Record*> mRecords;
    // Keys viewed in the records' own names, which live as long as the records.
    TF::KeyIndex mIndexByKey;
    bool mDistinctKeys = true;
};

CREATE_PMINTERFACE(DataRecordListViewDataModel, kDataRecordListViewDataModelImpl);
