#pragma once

#include "dataengine/tf/FileReference.h"
#include "dataengine/tf/FileStamp.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/TreeStorage.h"
#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/TagTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TF {

class DataEntry;
class FieldBase;
class Record;
class RecordSet;

// Record set in which a path without root is looked up (the set the CSV conversion writes).
inline constexpr const char* kDefaultRecordSetName = "SHTINFCATEGORY";

// The object of a parsed data file's document: it adopts the one "edition" entry and keeps what
// the loaders and the data manager record about the tree (the file it came from, whether an
// ignore-status file was read, the ignore marks a user set by path, the load's option text). It
// answers the look-ups of record sets, records and nodes by name and path; a look-up that finds
// nothing (also without entry) answers null or an empty list.
class DocumentRoot : public XF::DataObject {
public:
    explicit DocumentRoot(const std::string& tagName = XF::kRootTagName);
    ~DocumentRoot() override;

    // Deletes the entry, empties the data file path and the ignore overrides, resets the
    // status-file mark and forgets the stamp of the file read; the load option and the file
    // reference stay.
    void clear() override;
    // Adopts the first DataEntry; refuses a second one and everything else.
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    // The storage of the tree: the nodes a parse makes below this root, their texts and steps
    // live there and go with the root.
    XF::ObjectArena* getTreeArena() override;

    DataEntry* getDataEntry() const { return mEntry.get(); }
    RecordSet* getRecordSet(const std::string& name) const;
    // The record in the named set; with `includeManaged`, failing that, the one in the set's
    // managed counterpart ("_!_MANAGED_!_" + name).
    Record* findRecord(const std::string& setName, const std::string& itemId,
                       bool includeManaged) const;
    // The records of the named set in key order (in record-number order for sort mode 1). With
    // `includeManaged`, followed by the managed records whose item id the set lacks, and the
    // whole list put through the record sort with `mode` and `sortKeys`.
    std::vector<Record*> getRecords(const std::string& setName, bool includeManaged,
                                    std::uint32_t mode, const std::string& sortKeys) const;
    // One node for a path: the root names the set (kDefaultRecordSetName when there is none),
    // the first step the record, each further step a child by name and index (1 when the step
    // has none). A step below a field ends the walk at the field.
    FieldBase* findNode(const TXPATH& path) const;
    // No operation of the system sets name flags, so every name answers false.
    bool getNameFlag(const std::string& name) const;

    // Stores the ignore mark for the path's text, replacing an earlier one.
    void setIgnoreOverride(const TXPATH& path, bool flag);
    void clearIgnoreOverrides();
    std::map<std::string, bool> getIgnoreOverrides() const;
    const std::map<std::string, bool>& ignoreOverrides() const { return mIgnoreOverrides; }
    // Re-applies every stored mark, in byte-wise order of the path texts, to the node it finds.
    void applyIgnoreOverrides();

    const std::string& getDataFilePath() const { return mDataFilePath; }
    void setDataFilePath(const std::string& path) { mDataFilePath = path; }
    const FileReference& fileReference() const { return mFileReference; }
    void setFileReference(const FileReference& reference) { mFileReference = reference; }
    bool statusFileRead() const { return mStatusFileRead; }
    void setStatusFileRead(bool read) { mStatusFileRead = read; }
    const std::string& loadOption() const { return mLoadOption; }
    void setLoadOption(const std::string& option) { mLoadOption = option; }
    // The stamp of the data file as it was when the tree was read from it (for a tree built
    // from a CSV file's rows, the CSV file's); none for a tree that was not read from a file.
    const std::optional<FileStamp>& readFileStamp() const { return mReadFileStamp; }
    void setReadFileStamp(const std::optional<FileStamp>& stamp) { mReadFileStamp = stamp; }

    // By record number, a number below 1 counting as 268435455; ties by item id.
    static bool lessByRecordNumber(const Record* a, const Record* b);

private:
    // First, so that it goes last: every node of the tree lives in it.
    std::unique_ptr<TreeStorage> mStorage;
    std::string mDataFilePath;
    FileReference mFileReference;
    bool mStatusFileRead = false;
    std::unique_ptr<DataEntry> mEntry;
    std::map<std::string, bool> mIgnoreOverrides;
    std::string mLoadOption;
    std::optional<FileStamp> mReadFileStamp;
};

}  // namespace TF
