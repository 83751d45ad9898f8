#include "dataengine/tf/RecordSet.h"

#include "dataengine/tf/Record.h"

namespace TF {

RecordSet::RecordSet(const std::string& tagName) : DataDomain(tagName) {}

RecordSet::~RecordSet() = default;

void RecordSet::clear()
{
    mSaleInfoRef.clear();
    mRecordsById.clear();
    mRecords.clear();
    setIndex(std::string());
}

bool RecordSet::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        setName(value);
        return true;
    }
    if (name == "sale-info-ref") {
        mSaleInfoRef = value;
        return true;
    }
    return false;
}

std::int32_t RecordSet::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    auto* record = dynamic_cast<Record*>(child.get());
    if (record == nullptr) {
        return XF::kChildRefused;
    }
    // The key index finds a duplicate item id; the first record of an id stays.
    if (mRecordsById.count(record->getName()) != 0) {
        return XF::kChildRefused;
    }
    const auto slot = mRecords.emplace(record->getName(), XF::takeAs<Record>(child)).first;
    mRecordsById.emplace(slot->first, record);
    record->setRecordNumber(static_cast<std::uint32_t>(mRecords.size()));
    return XF::kChildAdopted;
}

TXPATH RecordSet::getPath() const
{
    TXPATH path;
    path.setRoot(getName());
    return path;
}

std::int32_t RecordSet::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitRecordSet(this);
    if (own != kEnterChildren) {
        return own;
    }
    std::int32_t result = kSkipChildren;
    for (const auto& [key, record] : mRecords) {
        if (foldChildResult(record->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

std::vector<Record*> RecordSet::getRecords() const
{
    std::vector<Record*> records;
    records.reserve(mRecords.size());
    for (const auto& [key, record] : mRecords) {
        records.push_back(record.get());
    }
    return records;
}

Record* RecordSet::findRecord(const std::string& key) const
{
    const auto found = mRecordsById.find(key);
    return found == mRecordsById.end() ? nullptr : found->second;
}

const std::string& RecordSet::getExtraText() const
{
    return mExtraText;
}

std::string RecordSet::getLabel() const
{
    return getAttribute("label");
}

}  // namespace TF
