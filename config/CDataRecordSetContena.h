#pragma once

#include "config/DataLoadFailure.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/SortConfig.h"
#include "dataengine/tf/FileStamp.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IVLDataDiff;

// The session data on the session workspace (see IvlDataRecordSetContena). It owns the session's
// data manager, made on the first load with the processors of CreateSessionDataManager; every
// load clears it first, so it holds only the trees of the current file, one per document key
// (the front document's file path, or its name while never saved; empty without document).
// ReloadData releases the trees of documents closed since, the current one before the file is
// read again, so that a reload does not hold two trees. Setting the file that is loaded already
// (SetDataFile, SetDataFileName), and ReloadData for a document whose tree was kept, read the
// file again when it changed on disk since its tree was read; an unchanged file is not read.
class CDataRecordSetContena : public CPMUnknown<IvlDataRecordSetContena> {
public:
    explicit CDataRecordSetContena(IPMUnknown* boss);
    ~CDataRecordSetContena() override;

    void SetDataFile(const PMString& path) override;
    void SetDataFolder(const PMString& folder) override;
    const PMString& GetDataFolder() const override { return mDataFolder; }
    std::vector<PMString> ListDataFiles() const override;
    void SetDataFileName(const PMString& name) override;
    int32 GetDataFileIndex() const override;
    const PMString& GetDataFileName() const override { return mDataFileName; }
    void ReloadData() override;
    TF::DataManager* GetDataManager() override;
    std::vector<TF::RecordSet*> GetFormats() override;
    TF::RecordSet* GetFormatAt(int32 index) override;
    void SetFormatName(const PMString& name) override;
    PMString GetFormatName() override;
    int32 GetFormatIndex() override;
    void SetFilterOptions(const RecordFilterOptions& options) override;
    void SetFilter(const RecordFilter& filter) override;
    RecordFilter GetFilter() const override { return mFilter; }
    std::vector<TF::Record*> GetRecords() override;
    std::vector<TF::Record*> GetRecordsInDataOrder() override;
    void SetSelectedRecords(std::vector<PMString> keys) override;
    void AddSelectedRecords(std::vector<PMString> keys) override;
    uint32 GetSelectionStamp() const override { return mSelectionStamp; }
    std::vector<PMString> GetSelectedRecords() const override { return mSelectedKeys; }
    std::vector<TF::Record*> GetSelectedRecordObjects() override;
    TF::Record* GetSoleSelectedRecord() override;
    std::vector<TF::FieldBase*> GetChildFields(const TF::FieldBase* object, int32 mode) override;
    TF::FieldBase* FindFieldByPath(const PMString& path) override;
    std::vector<TF::FieldBase*> FindNestFields(const std::vector<PMString>& paths) override;
    std::vector<TF::FieldBase*> FindFieldsByFormat(TF::FormatBase* format) override;
    void RunDataProcess(TF::DiffCheckProc* process) override;
    uint32 GetRecordDiffFlags(const TF::Record* record) override;
    uint32 GetObjectDiffState(const TF::FieldBase* object) override;
    void SetSortOrder(const PMString& formatName, int32 order) override;
    int32 GetSortOrder(const PMString& formatName) const override;
    void SetSortKeys(const PMString& formatName, const std::string& keys) override;
    std::string GetSortKeys(const PMString& formatName) const override;
    bool IsLoaded() const override { return mLoaded; }
    DataLoadFailure GetLoadFailure() const override { return mLoadFailure; }

    // The load: clears the data manager and reads the current folder's file (nothing without
    // folder or file name), then sets the loaded flag and records the outcome.
    void LoadDataFile();
    void EnsureDataManager();
    // Whether what was loaded is no longer what the data file holds: the last load failed, or
    // the file changed on disk (TF::FileStamp: another file in its place, another size or time,
    // or other bytes) since the current tree was read. False before the first load and without
    // folder or file.
    bool IsLoadedDataOutdated() const;
    // Whether the current tree was read from `file`.
    bool HoldsDataOf(const IDFile& file) const;
    // Loading the file that is loaded already: reads it again and broadcasts
    // kVLDataFileChangedMessage when IsLoadedDataOutdated; nothing, and nothing read, otherwise.
    void ReadAgainWhenChanged();
    // How many times GetRecordDiffFlags has read the nodes below a record: only records whose
    // own state depends on them (checked against a source) are read.
    uint64 GetDescendantWalks() const { return mDescendantWalks; }
    // How many records GetRecords has sorted, all calls together.
    uint64 GetSortedRecordCount() const { return mSortedRecords; }

private:
    // The difference model of the workspace while its source mode is on; null otherwise. The
    // model in turn reads this session data: an inherent mutual use (see IVLDataDiff.h).
    InterfacePtr<IVLDataDiff> queryActiveDiff() const;
    // What GetRecords would list of the one record of the key, found by its key in the selected
    // format's set (or its managed counterpart, for a key the set lacks) and put to the filter:
    // the record, or nothing. Only without an active comparison source, which GetRecords also
    // reads.
    std::vector<TF::Record*> GetListedRecordOfKey(const std::string& key);
    // The data file of the current tree as the last load stored it; empty without current data.
    IDFile getCurrentDataFile() const;
    // The POSIX path of the data file of the current folder and name; empty without either.
    std::string getDataFilePath() const;
    void broadcast(ClassID message);

    PMString mDataFilePath;
    PMString mDataFolder;
    PMString mDataFileName;
    PMString mFormatName;
    std::unique_ptr<TF::DataManager> mDataManager;
    std::vector<PMString> mSelectedKeys;
    uint32 mSelectionStamp = 0;
    RecordFilter mFilter;
    std::map<std::string, vl::SortConfig> mSortConfigs;
    bool mLoaded = false;
    DataLoadFailure mLoadFailure;
    // The data file's stamp from before the last load, when that load failed.
    std::optional<TF::FileStamp> mFailedLoadStamp;
    uint64 mDescendantWalks = 0;
    uint64 mSortedRecords = 0;
};

// The key under which the session data keeps the front document's tree: the document's file
// path (host form) once saved, else its name; as UTF-8; empty without a front document.
std::string GetFrontDocumentDataKey();
