/*
 * Filters one record set's records, with those of its managed counterpart, on a data manager walk:
 * visitDataManager fetches them with kSortUnchanged, sends each through accept to visitRecord and
 * ends the walk. visitRecord checks, in order, an already seen item id, the difference category
 * against the state mask, the ignore marks, the field conditions and the document-side exclusion,
 * and appends a record that passes all five.
 */
#include "dataengine/tf/GetRecordVisitor.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"

#include <algorithm>

namespace TF {

// Difference categories, the bit numbers of RecordFilter::stateMask.
static constexpr std::uint32_t kCategoryEqual = 0;
static constexpr std::uint32_t kCategoryDataOnly = 1;
static constexpr std::uint32_t kCategoryDocumentOnly = 2;
static constexpr std::uint32_t kCategoryDifferent = 3;

GetRecordVisitor::GetRecordVisitor(const std::string& recordSetName, const RecordFilter& filter)
    : mRecordSetName(recordSetName), mFilter(filter)
{}

GetRecordVisitor::~GetRecordVisitor() = default;

// The different bit wins, then equal (made different by a document-only bit beside it), then
// document only, then data only. Example: flags 5 (1|4) give 3; flags 6 (2|4) give 2, as document
// only is tested first.
std::uint32_t GetRecordVisitor::getCategory(std::uint32_t flags)
{
    if ((flags & kDiffDifferent) != 0) {
        return kCategoryDifferent;
    }
    if ((flags & kDiffEqual) != 0) {
        return (flags & kDiffDocumentOnly) != 0 ? kCategoryDifferent : kCategoryEqual;
    }
    if ((flags & kDiffDocumentOnly) != 0) {
        return kCategoryDocumentOnly;
    }
    return (flags & kDiffDataOnly) != 0 ? kCategoryDataOnly : kCategoryEqual;
}

Visitor::VisitResult GetRecordVisitor::visitDataManager(DataManager* manager)
{
    if (manager == nullptr) {
        return kStopLevel;
    }
    mDataManager = manager;
    if (mRecordSetName.empty()) {
        return kStopLevel;
    }
    const std::vector<Record*> records =
        manager->getRecords(mRecordSetName, /*withManaged=*/true,
                            static_cast<std::int32_t>(kSortUnchanged), std::string());
    // One manager's records have distinct item ids (a record set refuses a second record of an
    // id, and the managed records come only for ids the set lacks): the ids need comparing from
    // the second manager on, against every record collected so far.
    if (!mRecords.empty() && !mComparingKeys) {
        // The first manager's records enter at positions 0 to n-1, so a later record of the same
        // id is skipped and the first one collected stays.
        mComparingKeys = true;
        mKeys.reserve(mRecords.size() + records.size());
        for (std::size_t i = 0; i < mRecords.size(); ++i) {
            (void)mKeys.insert(mRecords[i]->getName(), static_cast<std::int32_t>(i));
        }
    }
    mRecords.reserve(mRecords.size() + records.size());
    for (Record* record : records) {
        (void)record->accept(*this);
    }
    return kStopLevel;  // the records were visited here; the manager's own walk goes no further
}

Visitor::VisitResult GetRecordVisitor::visitRecordSet(RecordSet* recordSet)
{
    if (mRecordSetName.empty()) {
        return kEnterChildren;
    }
    if (recordSet == nullptr) {
        return kSkipChildren;
    }
    const std::string& name = recordSet->getName();
    // Sets other than the named one and the managed prefix plus its name are skipped with their
    // records unvisited.
    if (name == mRecordSetName || name == kManagedRecordSetPrefix + mRecordSetName) {
        return kEnterChildren;
    }
    return kSkipChildren;
}

Visitor::VisitResult GetRecordVisitor::visitRecord(Record* record)
{
    // A seen id is dropped before the hooks are called for it.
    if (record == nullptr || (mComparingKeys && mKeys.contains(record->getName()))) {
        return kSkipChildren;
    }
    const std::uint32_t category = getCategory(getRecordFlags(record));
    // A document-only record (category 2) passes only when the mask has 1u << 2, that is 4, set.
    if ((mFilter.stateMask & (1u << category)) == 0) {
        return kSkipChildren;
    }
    // Only a filter whose two ignore-mark flags differ can drop a record for its marks.
    if (mFilter.passIgnoreMark != mFilter.dropIgnoreMark) {
        const bool hasIgnored = record->hasIgnoredDescendant();
        // Pass set and drop clear drops a record with no ignored descendant; pass clear and drop
        // set drops one that has one.
        if (mFilter.passIgnoreMark != hasIgnored && mFilter.dropIgnoreMark == hasIgnored) {
            return kSkipChildren;
        }
    }
    if (!passesConditions(*record)) {
        return kSkipChildren;
    }
    if (isDifferenceFilterOn() && isExcludedByDifference(record)) {
        return kSkipChildren;
    }
    // The position is the index the record takes in mRecords just below.
    if (mComparingKeys) {
        (void)mKeys.insert(record->getName(), static_cast<std::int32_t>(mRecords.size()));
    }
    mRecords.push_back(record);
    return kSkipChildren;
}

// Every node at the condition's path is tried and non-fields are passed over; the label is
// compared when set, else the value, after convertValue. The first matching field answers true; no
// field at the path answers false.
bool GetRecordVisitor::matchesCondition(const Record& record,
                                        const RecordFilterCondition& condition)
{
    for (const FieldBase* node : record.findByPath(condition.path)) {
        const auto* field = dynamic_cast<const Field*>(node);
        if (field == nullptr) {
            continue;
        }
        const std::string text =
            convertValue(field->getLabel().empty() ? field->getValue() : field->getLabel());
        const bool matches = mFilter.partialMatch ? text.find(condition.value) != std::string::npos
                                                  : text == condition.value;
        if (matches) {
            return true;
        }
    }
    return false;
}

// At most kRecordFilterConditionCount rows are read and rows not in force are passed over, so with
// none in force every record passes. All mode rejects on the first miss; any mode accepts on the
// first match and otherwise rejects; another match mode rejects nothing.
bool GetRecordVisitor::passesConditions(const Record& record)
{
    bool rejected = false;
    const std::size_t rows = std::min(mFilter.conditions.size(), kRecordFilterConditionCount);
    for (std::size_t row = 0; row < rows; ++row) {
        const RecordFilterCondition& condition = mFilter.conditions[row];
        if (!condition.isInForce()) {
            continue;
        }
        const bool matched = matchesCondition(record, condition);
        if (mFilter.matchMode == kMatchAllConditions) {
            if (!matched) {
                rejected = true;
                break;
            }
        } else if (mFilter.matchMode == kMatchAnyCondition) {
            rejected = !matched;
            if (matched) {
                break;
            }
        }
    }
    return !rejected;
}

Visitor::VisitResult GetRecordVisitor::visitFieldSet(FieldSet* /*fieldSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitField(Field* /*field*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitFormatDef(FormatDef* /*formatDef*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitFormatInfo(FormatInfo* /*formatInfo*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitFormatSet(FormatSet* /*formatSet*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitFormat(Format* /*format*/)
{
    return kStopLevel;
}

Visitor::VisitResult GetRecordVisitor::visitSaleHeader(SaleHeader* /*saleHeader*/)
{
    return kStopLevel;
}

}  // namespace TF
