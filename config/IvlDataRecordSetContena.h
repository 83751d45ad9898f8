#pragma once

#include "config/DataLoadFailure.h"
#include "dataengine/tf/RecordFilter.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

namespace TF {
class DataManager;
class DiffCheckProc;
class FieldBase;
class FormatBase;
class Record;
class RecordSet;
}  // namespace TF

// Change messages of the session data, broadcast on protocol IID_IVLDATARECORDSETCONTENA through
// the session workspace's subject, with the session data as the sender.
constexpr ClassID kVLDataFolderChangedMessage{kVLPrefix + 0x3C};
constexpr ClassID kVLDataFileChangedMessage{kVLPrefix + 0x3D};
constexpr ClassID kVLFormatSelectedMessage{kVLPrefix + 0x3E};
constexpr ClassID kVLRecordSelectionChangedMessage{kVLPrefix + 0x3F};
constexpr ClassID kVLRecordFilterChangedMessage{kVLPrefix + 0x40};
constexpr ClassID kVLDataProcessedMessage{kVLPrefix + 0x41};
constexpr ClassID kVLIgnoreDataChangedMessage{kVLPrefix + 0x42};  // sent by the ignore-data side
constexpr ClassID kVLDataReloadedMessage{kVLPrefix + 0x43};
constexpr ClassID kVLSortChangedMessage{kVLPrefix + 0x44};

// Entry name of the managed counterpart in difference look-ups (TF::kManagedRecordSetPrefix).
inline constexpr const char* kVLManagedSetName = "_!_MANAGED_!_";

// The first two fields of a RecordFilter: the difference categories and the ignore-mark flags.
struct RecordFilterOptions {
    uint32 stateMask = kStateMaskAll;
    bool passIgnoreMark = true;
    bool dropIgnoreMark = true;
};

// The session's current data, on the session workspace (one per session): the data folder and
// file the user chose, the data loaded from it, the format (record set) the record list shows,
// the record filter, the sort settings per format and the records selected in the record list.
// Nothing of it is persistent.
//
// Every change panels must show is broadcast (see the messages above) synchronously inside the
// call, after the new state is in place, so an observer may call back and sees it. A load runs
// on the first access after the folder or file changed; a failed load leaves no formats and no
// records (but for the file loaded read again after it changed: its data read before is kept,
// and the failure says so) and is not retried until folder or file change, the same file is set again or
// ReloadData finds another file; GetLoadFailure then tells why. Setting the file that is loaded
// already reads it again only when it changed on disk since it was read (or its load failed). Missing workspace, subject, difference model or data give
// empty lists, null, 0 or the initial values; nothing is reported.
class IvlDataRecordSetContena : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATARECORDSETCONTENA;

    // A host path or POSIX path of a data file: sets its folder, then its name (which loads).
    // The file loaded already is read again when it changed on disk since it was read.
    virtual void SetDataFile(const PMString& path) = 0;
    virtual void SetDataFolder(const PMString& folder) = 0;
    virtual const PMString& GetDataFolder() const = 0;
    // The data files of the folder in the order the file system gives them: names ending in
    // ".xml" (but "format.xml") or ".csv", case-sensitive, none starting with ".".
    virtual std::vector<PMString> ListDataFiles() const = 0;
    virtual void SetDataFileName(const PMString& name) = 0;
    // 0 without a name; the name's place in ListDataFiles, or the list's length.
    virtual int32 GetDataFileIndex() const = 0;
    virtual const PMString& GetDataFileName() const = 0;
    // Makes the front document's tree of the data current; reloads when that changes the file
    // or when the file changed on disk since that tree was read.
    virtual void ReloadData() = 0;
    // Loads first when not loaded; never null after that. The caller does not own it.
    virtual TF::DataManager* GetDataManager() = 0;
    virtual std::vector<TF::RecordSet*> GetFormats() = 0;
    virtual TF::RecordSet* GetFormatAt(int32 index) = 0;
    virtual void SetFormatName(const PMString& name) = 0;
    // The selected format's name, or the first format's when none is selected.
    virtual PMString GetFormatName() = 0;
    virtual int32 GetFormatIndex() = 0;
    virtual void SetFilterOptions(const RecordFilterOptions& options) = 0;
    virtual void SetFilter(const RecordFilter& filter) = 0;
    virtual RecordFilter GetFilter() const = 0;
    // The selected format's records that pass the filter, sorted by the format's settings.
    virtual std::vector<TF::Record*> GetRecords() = 0;
    // The records GetRecords lists, in the order the data gives them (not sorted): for those
    // who need the set, or the first record by SortRecords's FirstRecordInOrder.
    virtual std::vector<TF::Record*> GetRecordsInDataOrder() = 0;
    virtual void SetSelectedRecords(std::vector<PMString> keys) = 0;
    // Appends the keys to the selection, in their order, and broadcasts
    // kVLRecordSelectionChangedMessage once; nothing for none. A selection grown by a row
    // costs that row, not the whole selection handed over again.
    virtual void AddSelectedRecords(std::vector<PMString> keys) = 0;
    // A number that changes with every change of the selection (SetSelectedRecords,
    // AddSelectedRecords), so that who made the last change can tell that nobody changed it since.
    virtual uint32 GetSelectionStamp() const = 0;
    virtual std::vector<PMString> GetSelectedRecords() const = 0;
    virtual std::vector<TF::Record*> GetSelectedRecordObjects() = 0;
    // The record a panel that shows one record shows: the one of GetSelectedRecordObjects when
    // it answers exactly one, else null. Without a comparison source the selected keys are
    // looked up one by one until a second listed record turns up, so a selection of many records
    // costs a few look-ups, not a listing of every record.
    virtual TF::Record* GetSoleSelectedRecord() = 0;
    // The direct children of a record or field set; mode 1 collects nothing.
    virtual std::vector<TF::FieldBase*> GetChildFields(const TF::FieldBase* object, int32 mode) = 0;
    virtual TF::FieldBase* FindFieldByPath(const PMString& path) = 0;
    virtual std::vector<TF::FieldBase*> FindNestFields(const std::vector<PMString>& paths) = 0;
    // The fields of the one selected record that the format entry describes.
    virtual std::vector<TF::FieldBase*> FindFieldsByFormat(TF::FormatBase* format) = 0;
    virtual void RunDataProcess(TF::DiffCheckProc* process) = 0;
    // The difference flag word the record list colours a record by (1, 2, 4, 8 as the check).
    virtual uint32 GetRecordDiffFlags(const TF::Record* record) = 0;
    virtual uint32 GetObjectDiffState(const TF::FieldBase* object) = 0;
    virtual void SetSortOrder(const PMString& formatName, int32 order) = 0;
    virtual int32 GetSortOrder(const PMString& formatName) const = 0;
    virtual void SetSortKeys(const PMString& formatName, const std::string& keys) = 0;
    virtual std::string GetSortKeys(const PMString& formatName) const = 0;

    // Whether the current folder and file were loaded (successfully or not).
    virtual bool IsLoaded() const = 0;
    // Why the last load failed; no failure after a load that succeeded, and after a change of
    // folder or file until the next load.
    virtual DataLoadFailure GetLoadFailure() const = 0;
};

// The session's data (on the session workspace); null when no session runs.
InterfacePtr<IvlDataRecordSetContena> QuerySessionData();
