#pragma once

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/DataFileTags.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TF {

// Name prefixes of record sets built in code: managed records made from the document, and
// image records.
inline constexpr const char* kManagedRecordSetPrefix = "_!_MANAGED_!_";
inline constexpr const char* kImageRecordSetPrefix = "_!_IMG_!_";

// A named set of records, the element "sale-items". It owns its records, keyed by item id
// (byte-wise order): the first record of an item id is adopted and numbered by its position of
// arrival, a later one with the same id is refused. A hash index beside the ordered map makes
// the look-up by item id (and so the refusal of a duplicate) constant on average. Its path
// is its name alone as root ("//" + name), so every node below has a rooted path.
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
    Record* findRecord(const std::string& key) const override;
    const std::string& getExtraText() const override;

    const std::string& getSaleInfoRef() const { return mSaleInfoRef; }
    // The "label" attribute as stored (it is not among the known ones), empty when absent.
    std::string getLabel() const;
    std::size_t getRecordCount() const { return mRecords.size(); }

private:
    std::string mSaleInfoRef;
    std::map<std::string, std::unique_ptr<Record>> mRecords;
    std::unordered_map<std::string_view, Record*> mRecordsById;  // views of mRecords' keys
    std::string mExtraText;
};

}  // namespace TF
