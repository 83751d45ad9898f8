#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/xf/DataObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TF {

class FormatDef;
class RecordSet;
class SaleHeader;

// One edition, the element "edition": its record sets (by name, and in order of addition), its
// first format definition and first sale header, five descriptive texts and the difference
// states that the difference check records per path text. A second record set of one name, a
// second format definition or sale header, and every other child are refused. Record sets made
// on demand by name are marked custom.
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

    // The state recorded under the path's text, or kNoDifferenceState.
    std::int32_t getState(const TXPATH& path) const;
    // Records the state unless one is recorded already (the first stays).
    void setState(const TXPATH& path, std::int32_t state);
    // Records the state, or ORs it into the one recorded.
    void mergeState(const TXPATH& path, std::int32_t state);
    // The same two for a path given as its text (the difference check builds the texts of
    // whole subtrees and so parses no path).
    void setState(const std::string& pathText, std::int32_t state);
    void mergeState(const std::string& pathText, std::int32_t state);
    void clearStates();

    FormatDef* getFormatDef() const { return mFormatDef.get(); }
    SaleHeader* getSaleHeader() const { return mSaleHeader.get(); }
    const std::string& getVersion() const { return mVersion; }
    const std::string& getCreateDate() const { return mCreateDate; }
    const std::string& getUpdateDate() const { return mUpdateDate; }
    const std::string& getEditionId() const { return mEditionId; }
    const std::string& getPageId() const { return mPageId; }

private:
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
};

}  // namespace TF
