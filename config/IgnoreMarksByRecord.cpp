#include "config/IgnoreMarksByRecord.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/IgnoreStatusText.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/Visitor.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::size_t gRecordsRead = 0;

// Collects the marked nodes' path lines of each record it enters, in walk order, as
// GetIgnoreDataVisitor lists them (records, field sets and fields; format definitions and the
// sale header not entered).
class RecordMarksVisitor : public TF::Visitor {
public:
    struct Record {
        TF::Record* mRecord = nullptr;
        std::string mIgnore;
        std::string mIgnorePaste;
    };

    VisitResult visitDataManager(TF::DataManager*) override { return TF::kEnterChildren; }
    VisitResult visitRecordSet(TF::RecordSet*) override { return TF::kEnterChildren; }
    VisitResult visitRecord(TF::Record* record) override
    {
        mRecords.push_back(Record{record, {}, {}});
        add(record);
        return TF::kEnterChildren;
    }
    VisitResult visitFieldSet(TF::FieldSet* fieldSet) override
    {
        add(fieldSet);
        return TF::kEnterChildren;
    }
    VisitResult visitField(TF::Field* field) override
    {
        add(field);
        return TF::kSkipChildren;
    }
    VisitResult visitFormatDef(TF::FormatDef*) override { return TF::kStopLevel; }
    VisitResult visitFormatInfo(TF::FormatInfo*) override { return TF::kStopLevel; }
    VisitResult visitFormatSet(TF::FormatSet*) override { return TF::kStopLevel; }
    VisitResult visitFormat(TF::Format*) override { return TF::kStopLevel; }
    VisitResult visitSaleHeader(TF::SaleHeader*) override { return TF::kStopLevel; }

    std::vector<Record> mRecords;

private:
    void add(const TF::FieldBase* node)
    {
        if (node == nullptr || mRecords.empty() || (!node->isIgnore() && !node->isIgnorePaste())) {
            return;
        }
        const std::string path = node->getPathString();
        if (node->isIgnore()) {
            mRecords.back().mIgnore.append(path).append("\n");
        }
        if (node->isIgnorePaste()) {
            mRecords.back().mIgnorePaste.append(path).append("\n");
        }
    }
};

}  // namespace

void IgnoreMarksByRecord::Collect(TF::DataManager& manager)
{
    RecordMarksVisitor visitor;
    (void)manager.accept(visitor);
    mLines.clear();
    gRecordsRead += visitor.mRecords.size();
    for (RecordMarksVisitor::Record& record : visitor.mRecords) {
        if (!record.mIgnore.empty() || !record.mIgnorePaste.empty()) {
            mLines.push_back(
                Lines{record.mRecord, std::move(record.mIgnore), std::move(record.mIgnorePaste)});
        }
    }
}

IgnoreMarksByRecord::Lines IgnoreMarksByRecord::ReadRecord(TF::Record& record)
{
    RecordMarksVisitor visitor;
    (void)record.accept(visitor);
    Lines lines;
    lines.mRecord = &record;
    if (!visitor.mRecords.empty()) {
        lines.mIgnore = std::move(visitor.mRecords.front().mIgnore);
        lines.mIgnorePaste = std::move(visitor.mRecords.front().mIgnorePaste);
    }
    return lines;
}

void IgnoreMarksByRecord::Refresh(const TF::DataManager& manager, TF::Record& record)
{
    Lines lines = ReadRecord(record);
    ++gRecordsRead;
    const bool marked = !lines.mIgnore.empty() || !lines.mIgnorePaste.empty();
    const auto kept = std::find_if(mLines.begin(), mLines.end(),
                                   [&](const Lines& each) { return each.mRecord == &record; });
    if (kept != mLines.end()) {
        if (marked) {
            *kept = std::move(lines);
        } else {
            mLines.erase(kept);
        }
        return;
    }
    if (marked) {
        const std::size_t place = PlaceOf(manager, record);
        mLines.insert(mLines.begin() + static_cast<std::ptrdiff_t>(place), std::move(lines));
    }
}

std::size_t IgnoreMarksByRecord::PlaceOf(const TF::DataManager& manager,
                                         const TF::Record& record) const
{
    // The walk meets the record sets in the manager's order and each set's records in key
    // order: the records with lines, and the new one, are ranked by one pass over the sets
    // that hold them.
    std::unordered_map<const TF::Record*, std::size_t> rank;
    for (const Lines& lines : mLines) {
        rank.emplace(lines.mRecord, 0);
    }
    rank.emplace(&record, 0);
    std::size_t next = 0;
    for (const TF::RecordSet* set : manager.getRecordSets(/*includeCustom=*/true)) {
        for (const TF::Record* each : set->getRecords()) {
            const auto found = rank.find(each);
            if (found != rank.end()) {
                found->second = ++next;
            }
        }
    }
    const std::size_t own = rank[&record];
    std::size_t place = 0;
    while (place < mLines.size() && rank[mLines[place].mRecord] < own) {
        ++place;
    }
    return place;
}

std::size_t IgnoreMarksByRecord::CountRecordsRead()
{
    return gRecordsRead;
}

std::string IgnoreMarksByRecord::GetText() const
{
    std::string text;
    text.append(TF::kIgnoreHeader).append("\n");
    for (const Lines& lines : mLines) {
        text.append(lines.mIgnore);
    }
    text.append(TF::kIgnorePasteHeader).append("\n");
    for (const Lines& lines : mLines) {
        text.append(lines.mIgnorePaste);
    }
    return text;
}
