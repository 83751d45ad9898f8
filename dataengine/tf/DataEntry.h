#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/TreeStorage.h"
#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/LargeTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TF {

class FieldBase;
class FormatDef;
class RecordSet;
class SaleHeader;

// One edition, the element "edition": its record sets (by name, and in order of addition), its
// first format definition and first sale header, five descriptive texts and the difference
// states. The difference check records the states of the managed items on the items themselves,
// for the current run of states; states set through this class by path are kept by path text.
// A second record set of one name, a second format definition or sale header, and every other
// child are refused. Record sets made on demand by name are marked custom.
class DataEntry : public XF::DataObject {
public:
    explicit DataEntry(const std::string& tagName = kTagEdition);
    ~DataEntry() override;

    // Deletes the record sets, the format definition and the sale header; empties the texts and
    // the difference states.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    // The record sets in order of addition; without `includeCustom` only those not made on demand.
    virtual std::vector<RecordSet*> getRecordSets(bool includeCustom) const;

    // The record set of that name, or null.
    RecordSet* findRecordSet(const std::string& name) const;
    // The record set of that name, made (custom, tag "CUSTOM_RECORD_SET_" + name) when missing.
    RecordSet* getOrCreateRecordSet(const std::string& name);
    // Deletes the records of every set whose name begins with `prefix` (of every set for an
    // empty prefix); the sets stay.
    void clearRecordSets(const std::string& prefix);
    // Deletes the sets made on demand whose name begins with `prefix`, records and all, as if
    // they had never been asked for; the sets read from the file stay.
    void removeCustomRecordSets(const std::string& prefix);

    // The state of the path: the one the check recorded on the managed item whose path text is
    // the path's (in this run of states), else the one set under the path's text, else
    // kNoDifferenceState.
    std::int32_t getState(const TXPATH& path) const;
    // Records the state unless one is recorded already (the first stays).
    void setState(const TXPATH& path, std::int32_t state);
    // Records the state, or ORs it into the one recorded.
    void mergeState(const TXPATH& path, std::int32_t state);
    // Forgets every state: those set by path, and those recorded on items (a new run begins).
    void clearStates();
    // The run whose states on items count (see RecordedState).
    std::uint32_t getStateRun() const { return mStateRun; }
    // The node whose path text is exactly the path's, or null.
    FieldBase* findNodeByPathText(const TXPATH& path) const;
    // What the difference check keeps of the document fields its managed records were built
    // from (see DifferenceCheckProcess); emptied whenever managed records are deleted here.
    XF::LargeTable<std::uint64_t>& getManagedPlacements() { return mManagedPlacements; }
    // The storage in which the difference check makes the managed records' nodes (made on first
    // use). Only nodes below the managed record sets may live there: clearing those sets here
    // frees it, and the sets themselves are made outside it.
    TreeStorage& getManagedStorage();

    FormatDef* getFormatDef() const { return mFormatDef.get(); }
    SaleHeader* getSaleHeader() const { return mSaleHeader.get(); }
    const std::string& getVersion() const { return mVersion; }
    const std::string& getCreateDate() const { return mCreateDate; }
    const std::string& getUpdateDate() const { return mUpdateDate; }
    const std::string& getEditionId() const { return mEditionId; }
    const std::string& getPageId() const { return mPageId; }

private:
    // Before the record sets, so that it goes after the managed nodes that live in it.
    std::unique_ptr<TreeStorage> mManagedStorage;
    std::map<std::string, RecordSet*> mRecordSetsByName;
    std::vector<std::unique_ptr<RecordSet>> mRecordSets;
    std::unique_ptr<FormatDef> mFormatDef;
    std::unique_ptr<SaleHeader> mSaleHeader;
    std::string mVersion;
    std::string mCreateDate;
    std::string mUpdateDate;
    std::string mEditionId;
    std::string mPageId;
    std::map<std::string, std::int32_t> mStates;
    std::uint32_t mStateRun = 1;
    XF::LargeTable<std::uint64_t> mManagedPlacements;
};

}  // namespace TF
