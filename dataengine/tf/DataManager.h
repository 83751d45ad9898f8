#pragma once

#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/LoadProcessor.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/xf/ParseTree.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TF {

class DataEntry;
class DiffCheckProc;
class DocumentRoot;
class FieldBase;
class FieldSet;
class FormatBase;
class FormatDef;
class FormatInfo;
class ImageRecordMgr;
class LoadProcessor;
class Record;
class RecordSet;
class SaleHeader;
class SaleInfo;
class SaveProcessor;
class Visitor;

// Entry name of a load or selection made under an empty name.
inline constexpr const char* kBlankEntryName = "BLANK";

// Owns the data trees loaded from edition files, each under an entry name, one of them being the
// current data, and is the one way the rest of the system reads them. A load runs the chain of
// load processors, which build a new tree; the save processors persist what belongs to the
// current tree before it is replaced or released. Look-ups work on the current tree and answer
// null, empty, false or the state 2 when there is none. Pointers into a tree stay valid until
// that tree is replaced or released (clear, the destructor, a load that replaces it).
//
// Every tree is owned by exactly one entry, and the current tree is always one of them, so no
// entry can point to a deleted tree and no replaced tree is left without owner. The one entry
// that may hold no tree is the blank entry after selectData handed its tree on.
class DataManager {
public:
    DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;
    // Runs the save chain on the current tree, then deletes the trees and the processors.
    virtual ~DataManager();

    // Runs the save chain on the current tree and deletes every tree; processors stay.
    virtual void clear();
    // The file the current tree was read from; empty without current data.
    virtual std::string getDataName() const;
    // The node at the path in the current tree (a path without root looks in "SHTINFCATEGORY").
    virtual FieldBase* findField(const TXPATH& path) const;
    // The record of that name in the set, or with `withManaged` in the set's managed counterpart.
    virtual Record* findRecord(const std::string& setName, const std::string& recordName,
                               bool withManaged) const;
    // The records of the set (and its managed records the set lacks), ordered by `order`.
    virtual std::vector<Record*> getRecords(const std::string& setName, bool withManaged,
                                            std::int32_t order, const std::string& sortKeys) const;
    // Index number to child, of the field set's children named `childName`, completed by those
    // of the field set at the same path in the managed set "_!_MANAGED_!_" + `setName`.
    virtual std::map<std::uint32_t, FieldBase*> getChildIndexes(const std::string& setName,
                                                                const FieldSet* fieldSet,
                                                                const std::string& childName) const;
    virtual SaleHeader* getSaleHeader() const;
    virtual std::vector<SaleInfo*> getSaleInfos() const;
    virtual FormatInfo* getFormatInfo(const std::string& formId) const;
    virtual FormatDef* getFormatDef() const;
    // The format entry that describes a node: the form of its record, then one entry per step
    // below the record. Null when the record, its form or an entry is missing.
    virtual FormatBase* getFormat(const FieldBase* node) const;
    // Runs the check on the current tree (a null check does nothing). Always true.
    virtual bool execDiffCheckProc(DiffCheckProc* process);
    // The difference state recorded for the path. With `setName` "_!_MANAGED_!_" the path's root
    // gets that prefix (unless it holds it already), otherwise the root becomes `setName`; the
    // caller's path is changed in place, also without current data. 2 when nothing is recorded.
    virtual std::int32_t getState(TXPATH& path, const std::string& setName) const;
    virtual std::int32_t getObjectState(const FieldBase* node, const std::string& setName) const;
    // The current edition's "update-date" attribute.
    virtual std::string getEntryText() const;
    // Empties the current tree's ignore overrides (also when the save fails), then saves it with
    // the processor. True when the processor succeeded; false without processor or current data.
    [[nodiscard]] virtual bool execSaveProc(SaveProcessor* processor);
    // Runs the processor on the current tree with its load option and no file path; a processor
    // that replaces the tree replaces it under its entry name. True when the processor succeeded;
    // false without processor or current data.
    [[nodiscard]] virtual bool execReloadProc(LoadProcessor* processor);
    // Stores an ignore override of the current tree for the path.
    virtual void setRecordSetFlag(const TXPATH& path, bool flag);
    // The option text of the load that made the current tree.
    virtual std::string getDataPath() const;
    virtual std::vector<RecordSet*> getRecordSets(bool includeCustom) const;
    virtual RecordSet* getRecordSet(const std::string& name) const;
    // The image record of a record ("_!_IMG_!_" + set name), built by the image record manager
    // when it is missing or when `force` is set.
    virtual Record* getImageRecords(const std::string& setName, const std::string& recordName,
                                    bool force);
    // Calls the visitor's visitDataManager; on kEnterChildren walks the format definition (its
    // result is not looked at), then every record set, custom ones included.
    virtual std::int32_t accept(Visitor& visitor);

    // Appends a processor to the load chain, which owns it; null is ignored.
    void addLoadProcessor(std::unique_ptr<LoadProcessor> processor);
    // Appends a processor to the save chain, which owns it; null is ignored.
    void addSaveProcessor(std::unique_ptr<SaveProcessor> processor);
    void setImageRecordMgr(std::unique_ptr<ImageRecordMgr> manager);

    // Loads a tree through the load chain and stores it under `entryName` ("BLANK" when empty,
    // which first clears the manager) as the current data; the tree replaced under that name and
    // the previous current tree are deleted. With `keepOverrides` the previous current tree's
    // ignore overrides are carried into the new tree and applied. On failure (a processor's code,
    // or no tree built) the entries and the current data stay as they were, and false is answered.
    [[nodiscard]] bool execLoadProc(const std::string& entryName, const std::string& filePath,
                                    const std::string& option, bool keepOverrides);
    // As execLoadProc, but the tree comes from `source`, called where the chain would start,
    // instead of from the steps that read the data file (LoadProcessor::readsDataFile), which
    // are left out; the other steps get `filePath` as usual. A source that answers no tree fails
    // the load with its problem, as a failed step does.
    [[nodiscard]] bool execLoadTree(const std::string& entryName, const std::string& filePath,
                                    const std::string& option, bool keepOverrides,
                                    const TreeSource& source);
    // Makes the named tree current. A name without tree, while a tree is current, reads the
    // current tree's file again under that name (the old tree stays under its own name); when
    // that fails, no tree is current. Reading again is spared when the current tree is the blank
    // entry's, or belongs to a document that is gone (without `keepCurrent`), and is still what
    // a reading would give once the check's managed records and difference states are deleted
    // (its file unchanged since it was read, no ignore marks or overrides, no image records):
    // that tree then goes through the rest of the load chain as the new name's. The blank entry
    // stays without tree until it is selected again, which reads the file then; a gone
    // document's entry goes with its tree.
    //
    // Without `keepCurrent` the current tree's document is gone: the tree is deleted when
    // another tree becomes current, before the file is read again (unless it is handed over as
    // above), so that the reading does not hold two trees.
    void selectData(const std::string& entryName, bool keepCurrent = true);
    // Deletes the trees stored under names not in `keptNames`, except the current tree.
    void dropEntriesExcept(const std::set<std::string>& keptNames);
    // The sale information record at that position; std::out_of_range when there is none.
    SaleInfo* getSaleInfoAt(std::int32_t index) const;
    bool getRecordSetFlag(const std::string& name) const;
    // Deletes the records of every image record set of the current tree (the sets stay).
    void clearImageRecords();

    // Why the last execLoadProc failed, as the step that ended it told (see
    // LoadProcessor::getProblem); no problem after a successful load or when the step told none.
    const XF::ParseProblem& getLoadProblem() const { return mLoadProblem; }

    DocumentRoot* getCurrentData() const { return mCurrentData; }
    // The name under which the current tree is stored; empty without current tree.
    std::string getCurrentEntryName() const;
    // The entry names, in byte-wise order.
    std::vector<std::string> getEntryNames() const;
    // The tree stored under the name, or null (also for the blank entry whose tree was handed
    // on, see selectData).
    DocumentRoot* findEntry(const std::string& entryName) const;

private:
    using EntryMap = std::map<std::string, std::unique_ptr<DocumentRoot>>;

    DataEntry* getDataEntry() const;
    void runSaveChain();
    EntryMap::iterator findCurrentEntry();
    // Deletes the current tree and the entry that holds it.
    void dropCurrentTree();
    // The current tree, taken out of its entry with its managed records and difference states
    // deleted, when it is the blank entry's or (`documentGone`) any entry's, and what reading
    // its file again would give (see selectData); null, and nothing changed, otherwise.
    std::unique_ptr<DocumentRoot> takeTreeAsRead(bool documentGone);
    void logLoadFailure(std::int32_t code) const;
    // getFormat through the node's path: for nodes whose steps do not read back one to one.
    FormatBase* getFormatByPath(const FieldBase* node) const;
    // execLoadProc, and execLoadTree when `source` is not null.
    bool runLoadChain(const std::string& entryName, const std::string& filePath,
                      const std::string& option, bool keepOverrides, const TreeSource* source);

    DocumentRoot* mCurrentData = nullptr;
    DataFactory mFactory;
    std::vector<std::unique_ptr<LoadProcessor>> mLoadProcessors;
    std::vector<std::unique_ptr<SaveProcessor>> mSaveProcessors;
    EntryMap mEntries;
    std::unique_ptr<ImageRecordMgr> mImageRecordMgr;
    XF::ParseProblem mLoadProblem;
};

}  // namespace TF
