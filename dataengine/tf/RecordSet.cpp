#include "dataengine/tf/RecordSet.h"

#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/ProductInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/MessageQuote.h"
#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/SourceLine.h"
#include "dataengine/xf/TracerMessage.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace TF {

RecordSet::RecordSet(const std::string& tagName) : DataDomain(tagName) {}

RecordSet::~RecordSet()
{
    deleteRecords();
}

void RecordSet::deleteRecords()
{
    mIndex.clear();
    mKeyOrder.clear();
    if (isInArena() && XF::ObjectArena::of(this).isReleasing()) {
        // The tree is let go: the records that must be destroyed were kept by the arena.
        for (std::unique_ptr<Record>& record : mRecords) {
            (void)record.release();
        }
    }
    mRecords.clear();
}

void RecordSet::clear()
{
    mSaleInfoRef.clear();
    deleteRecords();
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
    // Kept as stored, where getLabel reads it (the CSV conversion writes an empty one).
    return name == "label";
}

std::int32_t RecordSet::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    auto* record = dynamic_cast<Record*>(child.get());
    if (record == nullptr) {
        return XF::kChildRefused;
    }
    // The key index finds a duplicate item id; the first record of an id stays. The key is a
    // view of the record's name, which its interned step keeps as long as the record lives.
    const auto line = static_cast<std::uint32_t>(XF::getCurrentSourceLine());
    if (!mIndex.insert(record->getName(), static_cast<std::int32_t>(mRecords.size()))) {
        traceRepeatedId(*record, line);
        return XF::kChildRefused;
    }
    record->setSourceLine(line);
    // A record that letting the tree go would leave undone: one from the heap, or one of a class
    // with members of its own (records keep for release what they hold).
    if (keepsForRelease() && (!record->isInArena() || (typeid(*record) != typeid(Record) &&
                                                       typeid(*record) != typeid(ManagedRecord) &&
                                                       typeid(*record) != typeid(ProductInfo)))) {
        keepChildForRelease(*record, *this);
    }
    mRecords.push_back(XF::takeAs<Record>(child));
    mKeyOrder.clear();
    record->setRecordNumber(static_cast<std::uint32_t>(mRecords.size()));
    return XF::kChildAdopted;
}

void RecordSet::traceRepeatedId(const Record& refused, std::uint32_t line)
{
    const Record* first = findRecord(refused.getName());
    std::string cause = "the item id " + QuoteForMessage(refused.getName());
    if (line > 0) {
        cause += " of line " + std::to_string(line);
    }
    cause += " is already used";
    if (first != nullptr && first->getSourceLine() > 0) {
        cause += " on line " + std::to_string(first->getSourceLine());
    }
    getTracer().addMessage(XF::kTraceRefusalCause, getTagName(), cause);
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
    for (Record* record : getRecords()) {
        if (foldChildResult(record->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

const std::vector<Record*>& RecordSet::getKeyOrder() const
{
    if (mKeyOrder.size() != mRecords.size()) {
        mKeyOrder.clear();
        mKeyOrder.reserve(mRecords.size());
        for (const auto& record : mRecords) {
            mKeyOrder.push_back(record.get());
        }
        std::sort(mKeyOrder.begin(), mKeyOrder.end(),
                  [](const Record* a, const Record* b) { return a->getName() < b->getName(); });
    }
    return mKeyOrder;
}

std::vector<Record*> RecordSet::getRecords() const
{
    return getKeyOrder();
}

std::vector<Record*> RecordSet::getRecordsInArrivalOrder() const
{
    std::vector<Record*> records;
    records.reserve(mRecords.size());
    for (const auto& record : mRecords) {
        records.push_back(record.get());
    }
    return records;
}

Record* RecordSet::findRecord(const std::string& key) const
{
    const std::int32_t position = mIndex.find(key);
    return position != KeyIndex::kAbsent ? mRecords[static_cast<std::size_t>(position)].get()
                                         : nullptr;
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
