#pragma once

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/DataFileTags.h"
#include "dataengine/xf/LargeTable.h"

#include <memory>
#include <string>
#include <string_view>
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
    // The "label" attribute as stored (it is not among the known ones), empty when absent.
    std::string getLabel() const;
    std::size_t getRecordCount() const { return mRecords.size(); }

private:
    // One slot of the item-id index: the key (a view of the record's interned name, which
    // lives as long as the record) and its record; a null record is a free slot.
    // A filed record: its key (a view of its name) and the low bits of the key's hash, which
    // place the slot and tell most other keys apart without reading their texts.
    struct IdSlot {
        const char* keyText = nullptr;
        std::uint32_t keySize = 0;
        std::uint32_t keyHash = 0;
        Record* record = nullptr;

        std::string_view key() const { return std::string_view(keyText, keySize); }
    };

    // The records in key order, made when missing.
    const std::vector<Record*>& getKeyOrder() const;
    // The low bits of the hash of a key (enough for any index that fits in memory).
    static std::uint32_t hashKey(std::string_view key);
    // The place of `key` (with hashKey `hash`) in a non-empty index: the slot that holds it, or
    // the free one where it would go.
    std::size_t findSlot(std::string_view key, std::uint32_t hash) const;
    // Deletes every record, or drops them all when the tree is let go (see XF::TreeRelease).
    void deleteRecords();
    // Doubles the index (from 64 slots) and files every record again.
    void growIndex();

    std::string mSaleInfoRef;
    XF::LargeTable<std::unique_ptr<Record>> mRecords;  // in order of arrival
    // Item id to record: open addressing in one array (one allocation however many records,
    // freed at once), at most half full.
    XF::LargeTable<IdSlot> mIdSlots;
    mutable std::vector<Record*> mKeyOrder;  // empty when it must be made again
    std::string mExtraText;
};

}  // namespace TF
