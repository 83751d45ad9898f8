#pragma once

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/KeyIndex.h"
#include "dataengine/xf/LargeTable.h"

#include <memory>
#include <string>
#include <vector>

namespace TF {

// Name prefixes of record sets built in code: managed records made from the document, and
// image records.
inline constexpr const char* kManagedRecordSetPrefix = "_!_MANAGED_!_";
inline constexpr const char* kImageRecordSetPrefix = "_!_IMG_!_";

// A named set of records, the element "sale-items". It owns its records, keyed by item id
// (byte-wise order): the first record of an item id is adopted and numbered by its position of
// arrival, a later one with the same id is refused. The records are kept in order of arrival
// with one hash index by item id, so that the look-up (and so the refusal of a duplicate) is
// constant on average; the key order is made when first asked for after a change. Its path is
// its name alone as root ("//" + name), so every node below has a rooted path.
class RecordSet : public DataDomain {
public:
    explicit RecordSet(const std::string& tagName = kTagRecordSet);
    ~RecordSet() override;

    // Deletes every record, empties the sale-info reference and gives the step an empty index;
    // the name stays.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    TXPATH getPath() const override;
    // The records in key order.
    std::int32_t accept(Visitor& visitor) override;

    // The records in key order (the record number keeps the order of arrival).
    std::vector<Record*> getRecords() const override;
    // The records in order of arrival, which is the order of their numbers unless a number was
    // changed since: no key order is made.
    std::vector<Record*> getRecordsInArrivalOrder() const;
    Record* findRecord(const std::string& key) const override;
    const std::string& getExtraText() const override;

    const std::string& getSaleInfoRef() const { return mSaleInfoRef; }
    // The "label" attribute as stored (a known one, kept in the stored list), empty when absent.
    std::string getLabel() const;
    std::size_t getRecordCount() const { return mRecords.size(); }

private:
    // Traces why `refused` is refused: its item id (read on `line`, 0 when unknown) is taken, by
    // the record read on the line the set names when it knows it.
    void traceRepeatedId(const Record& refused, std::uint32_t line);
    // The records in key order, made when missing.
    const std::vector<Record*>& getKeyOrder() const;
    // Deletes every record, or drops them all when the tree is let go (see XF::TreeRelease).
    void deleteRecords();

    std::string mSaleInfoRef;
    XF::LargeTable<std::unique_ptr<Record>> mRecords;  // in order of arrival
    // Item id (a view of the record's name, which its interned step keeps as long as the record
    // lives) to the record's place in mRecords.
    KeyIndex mIndex;
    mutable std::vector<Record*> mKeyOrder;  // empty when it must be made again
    std::string mExtraText;
};

}  // namespace TF
