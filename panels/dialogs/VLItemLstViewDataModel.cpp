#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/layout/ILayoutFrame.h"
#include "panels/layout/ILayoutFrameManager.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// The item list's rows (see IVLItemLstViewDataModel). Frames and records are borrowed: the
// frames from the layout-frame manager until its next load, the records from the session's
// data manager.
class VLItemLstViewDataModel : public CPMUnknown<IVLItemLstViewDataModel> {
public:
    explicit VLItemLstViewDataModel(IPMUnknown* boss) : CPMUnknown<IVLItemLstViewDataModel>(boss) {}
    ~VLItemLstViewDataModel() override { Clear(); }

    void SetItems(const std::vector<PMString>& keys) override;
    PMString GetFormatName() const override { return mFormatName; }
    int32 GetRowCount() const override { return static_cast<int32>(mRows.size()); }
    VLItemListRow* GetRowAt(int32 index) const override
    {
        return mRows[static_cast<std::size_t>(index)].get();
    }
    const PMString& GetRowFrameNumber(int32 index) const override
    {
        return mFrameNumbers[static_cast<std::size_t>(index)];
    }
    const std::string& GetRowFrameNumberText(int32 index) const override
    {
        return mNumbers[static_cast<std::size_t>(index)];
    }
    int32 FindRowIndex(const PMString& frameNumber, const PMString& recordKey) const override;
    void SetRowFlag(const PMString& frameNumber, const PMString& recordKey,
                    bool16 unchecked) override
    {
        const int32 index = FindRowIndex(frameNumber, recordKey);
        if (index >= 0) {
            mRows[static_cast<std::size_t>(index)]->unchecked = unchecked;
        }
    }
    std::vector<VLItemListRow*> GetRows() const override;
    void MoveRecord(int32 from, int32 to) override;
    void Clear() override
    {
        mRows.clear();
        mFrameNumbers.clear();
        mNumbers.clear();
        mFirstRowOfNumber.clear();
        mFirstFreeRow = 0;
        mKeys.clear();
        mRecords.clear();
        mFrames.clear();
        RowsChanged();
    }

private:
    void AppendRow(ILayoutFrame* frame, TF::Record* record)
    {
        auto row = std::make_unique<VLItemListRow>();
        row->frame = frame;
        row->record = record;
        mRows.push_back(std::move(row));
        mFrameNumbers.push_back(frame != nullptr ? frame->GetNumber() : PMString());
        // As ILayoutFrame::GetNumberText, without asking the frame again.
        mNumbers.push_back(frame != nullptr ? ConvertToUtf8String(mFrameNumbers.back())
                                            : std::string());
        RowsChanged();
    }
    void PlaceRecord(TF::Record* record);
    // The rows' frames or records changed: the index of rows is made again when next asked.
    void RowsChanged() { mIndexed = false; }
    // The index key of a frame number (empty: no frame) and a record key (empty: no record).
    static std::string RowKey(const std::string& number, const std::string& key)
    {
        return std::to_string(number.size()) + ":" + number + key;
    }

    PMString mFormatName;
    std::vector<PMString> mKeys;
    std::vector<TF::Record*> mRecords;
    std::vector<ILayoutFrame*> mFrames;
    std::vector<std::unique_ptr<VLItemListRow>> mRows;
    // Each row's frame number, and as UTF-8 (empty without a frame), read once when the row is
    // made: rows keep their frames, and a frame's number is looked up for every row shown.
    std::vector<PMString> mFrameNumbers;
    std::vector<std::string> mNumbers;
    // While filling: the first frame row of each number, and the first row that may still lack
    // a record (rows only ever gain records then, so it only moves down).
    std::map<std::string, std::size_t> mFirstRowOfNumber;
    std::size_t mFirstFreeRow = 0;
    // The first row of each (frame number, record key), made on demand: every row shown looks
    // its own place up.
    mutable std::unordered_map<std::string, int32> mRowIndex;
    mutable bool mIndexed = false;
};

void VLItemLstViewDataModel::SetItems(const std::vector<PMString>& keys)
{
    Clear();
    mKeys = keys;
    InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
    mFormatName = data ? data->GetFormatName() : PMString();
    if (InterfacePtr<ILayoutFrameManager> manager{UtilsBoss::QueryUtils<ILayoutFrameManager>()}) {
        manager->ReloadLayoutFrames();
        mFrames = manager->GetSortedLayoutFrames();
    }
    mRows.reserve(mFrames.size() + mKeys.size());
    mFrameNumbers.reserve(mRows.capacity());
    mNumbers.reserve(mRows.capacity());
    for (ILayoutFrame* frame : mFrames) {
        AppendRow(frame, nullptr);
        mFirstRowOfNumber.emplace(mNumbers.back(), mRows.size() - 1);
    }
    TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    if (manager == nullptr) {
        return;
    }
    const std::string format = ConvertToUtf8String(mFormatName);
    for (const PMString& key : mKeys) {
        TF::Record* record = manager->findRecord(format, ConvertToUtf8String(key), false);
        if (record != nullptr) {
            mRecords.push_back(record);
            PlaceRecord(record);
        }
    }
}

void VLItemLstViewDataModel::PlaceRecord(TF::Record* record)
{
    if (mRows.empty()) {
        AppendRow(nullptr, record);
        return;
    }
    const std::string layoutIndex = record->getLayoutIndex();
    if (!layoutIndex.empty()) {
        // The first frame row of that number, replacing a record an earlier key put there.
        const auto found = mFirstRowOfNumber.find(layoutIndex);
        if (found != mFirstRowOfNumber.end()) {
            mRows[found->second]->record = record;
            RowsChanged();
        } else {
            AppendRow(nullptr, record);
        }
        return;
    }
    while (mFirstFreeRow < mRows.size() && mRows[mFirstFreeRow]->record != nullptr) {
        ++mFirstFreeRow;
    }
    if (mFirstFreeRow < mRows.size()) {
        mRows[mFirstFreeRow]->record = record;
        RowsChanged();
    } else {
        AppendRow(nullptr, record);
    }
}

int32 VLItemLstViewDataModel::FindRowIndex(const PMString& frameNumber,
                                           const PMString& recordKey) const
{
    // Exact: an empty number names a row without a frame, an empty key a row without a
    // record, so a frameless row's node never finds an earlier row that lacks a record.
    if (!mIndexed) {
        mRowIndex.clear();
        mRowIndex.reserve(mRows.size());
        for (std::size_t i = 0; i < mRows.size(); ++i) {
            const VLItemListRow& row = *mRows[i];
            const std::string number = row.frame != nullptr ? mNumbers[i] : std::string();
            const std::string key = row.record != nullptr ? row.record->getName() : std::string();
            // A frame without a number text or a record without a key is found by no pair.
            if ((row.frame != nullptr && number.empty()) ||
                (row.record != nullptr && key.empty())) {
                continue;
            }
            // The first row of a pair keeps it.
            mRowIndex.emplace(RowKey(number, key), static_cast<int32>(i));
        }
        mIndexed = true;
    }
    const auto found =
        mRowIndex.find(RowKey(ConvertToUtf8String(frameNumber), ConvertToUtf8String(recordKey)));
    return found != mRowIndex.end() ? found->second : -1;
}

std::vector<VLItemListRow*> VLItemLstViewDataModel::GetRows() const
{
    std::vector<VLItemListRow*> rows;
    rows.reserve(mRows.size());
    for (const auto& row : mRows) {
        rows.push_back(row.get());
    }
    return rows;
}

void VLItemLstViewDataModel::MoveRecord(int32 from, int32 to)
{
    const int32 count = GetRowCount();
    if (from < 0 || from >= count) {
        return;
    }
    const int32 target = to >= 0 && to < count ? to : count - 1;
    std::vector<TF::Record*> records;
    records.reserve(mRows.size());
    for (const auto& row : mRows) {
        records.push_back(row->record);
    }
    TF::Record* moved = records[static_cast<std::size_t>(from)];
    records.erase(records.begin() + from);
    records.insert(records.begin() + target, moved);
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        mRows[i]->record = records[i];
    }
    RowsChanged();
}

CREATE_PMINTERFACE(VLItemLstViewDataModel, kVLItemLstViewDataModelImpl);
