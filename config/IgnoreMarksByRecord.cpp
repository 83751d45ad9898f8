/*
 * Reads a data tree's ignore and ignore-paste marks record by record and keeps them in a map keyed
 * by each record's place, from which it rebuilds the ignore-status text. ReadAll walks the whole
 * manager with RecordMarksVisitor and places each marked record by its set's ordinal among the
 * manager's record sets. ReadRecord walks one record and searches the set list for its ordinal.
 * Replace swaps in lines per place and returns the earlier lines reversed, so applying that result
 * puts them back; Assign clears first. Two process-wide counters tally the records read and
 * placed.
 */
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

// Process-wide tallies returned by CountRecordsRead and CountRecordsRanked; nothing here resets
// them.
std::size_t gRecordsRead = 0;
std::size_t gRecordsRanked = 0;

// Collects the marked nodes' path lines of each record it enters, in walk order, as
// GetIgnoreDataVisitor lists them (records, field sets and fields; format definitions and the
// sale header not entered).
class RecordMarksVisitor : public TF::Visitor {
public:
    // One entry for each record entered, marked or not; ReadAll drops the entries whose two texts
    // are both empty.
    struct Record {
        TF::Record* mRecord = nullptr;
        std::string mIgnore;
        std::string mIgnorePaste;
    };

    VisitResult visitDataManager(TF::DataManager*) override { return TF::kEnterChildren; }
    VisitResult visitRecordSet(TF::RecordSet*) override { return TF::kEnterChildren; }
    VisitResult visitRecord(TF::Record* record) override
    {
        // The entry is pushed before add, so the record's own path and those of every field set
        // and field entered after it go to the last entry, the record they lie under.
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
        // A field's children are not entered.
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
        // A node met before any record is dropped; a node marked both ways adds its path to both
        // texts.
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

// The place of the manager's record set among its sets; past them all when it is none of them.
std::uint32_t setOrdinalOf(const TF::DataManager& manager, const TF::FieldBase* set)
{
    const std::vector<TF::RecordSet*> sets = manager.getRecordSets(/*includeCustom=*/true);
    std::uint32_t ordinal = 0;
    // A linear scan over the sets: with sets {A, B}, a record of set C gets ordinal 2.
    while (ordinal < sets.size() && sets[ordinal] != set) {
        ++ordinal;
    }
    return ordinal;
}

}  // namespace

std::vector<RecordIgnoreLines> IgnoreMarksByRecord::ReadAll(TF::DataManager& manager)
{
    RecordMarksVisitor visitor;
    (void)manager.accept(visitor);
    gRecordsRead += visitor.mRecords.size();
    // Ordinals are mapped once so that each record costs one look-up, not a scan of the sets; a
    // parent found in no set gets next, the set count, the same ordinal setOrdinalOf gives.
    std::unordered_map<const TF::FieldBase*, std::uint32_t> ordinals;
    std::uint32_t next = 0;
    for (const TF::RecordSet* set : manager.getRecordSets(/*includeCustom=*/true)) {
        ordinals.emplace(set, next++);
    }
    std::vector<RecordIgnoreLines> all;
    for (RecordMarksVisitor::Record& record : visitor.mRecords) {
        if (record.mIgnore.empty() && record.mIgnorePaste.empty()) {
            continue;
        }
        const auto ordinal = ordinals.find(record.mRecord->getParentField());
        RecordIgnoreLines lines;
        lines.mPlace.mSetOrdinal = ordinal != ordinals.end() ? ordinal->second : next;
        lines.mPlace.mRecordKey = record.mRecord->getName();
        lines.mIgnore = std::move(record.mIgnore);
        lines.mIgnorePaste = std::move(record.mIgnorePaste);
        all.push_back(std::move(lines));
    }
    return all;
}

RecordIgnoreLines IgnoreMarksByRecord::ReadRecord(const TF::DataManager& manager,
                                                  TF::Record& record)
{
    RecordMarksVisitor visitor;
    (void)record.accept(visitor);
    ++gRecordsRead;
    ++gRecordsRanked;
    RecordIgnoreLines lines;
    lines.mPlace.mSetOrdinal = setOrdinalOf(manager, record.getParentField());
    lines.mPlace.mRecordKey = record.getName();
    // When the walk yields no entry, both lines stay empty and only the place is filled.
    if (!visitor.mRecords.empty()) {
        lines.mIgnore = std::move(visitor.mRecords.front().mIgnore);
        lines.mIgnorePaste = std::move(visitor.mRecords.front().mIgnorePaste);
    }
    return lines;
}

TF::Record* IgnoreMarksByRecord::FindRecord(const TF::DataManager& manager,
                                            const RecordIgnorePlace& place)
{
    const std::vector<TF::RecordSet*> sets = manager.getRecordSets(/*includeCustom=*/true);
    // An ordinal past the current sets gives null; otherwise the set looks the key up.
    if (place.mSetOrdinal >= sets.size()) {
        return nullptr;
    }
    return sets[place.mSetOrdinal]->findRecord(place.mRecordKey);
}

std::vector<RecordIgnoreLines>
IgnoreMarksByRecord::Replace(const std::vector<RecordIgnoreLines>& changes)
{
    std::vector<RecordIgnoreLines> before;
    before.reserve(changes.size());
    for (const RecordIgnoreLines& change : changes) {
        // Find runs before the change, so an earlier entry of this call for the same place is what
        // gets recorded.
        before.push_back(Find(change.mPlace));
        if (change.IsEmpty()) {
            mLines.erase(change.mPlace);
        } else {
            mLines[change.mPlace] = Lines{change.mIgnore, change.mIgnorePaste};
        }
    }
    // Reversal makes repeats undo correctly: changes A1 then A2 at one place record [orig, A1],
    // reversed to [A1, orig], and applying that ends at orig.
    std::reverse(before.begin(), before.end());
    return before;
}

void IgnoreMarksByRecord::Assign(const std::vector<RecordIgnoreLines>& all)
{
    // Clear first, so places missing from all lose their lines; the undo list is not needed here.
    mLines.clear();
    (void)Replace(all);
}

RecordIgnoreLines IgnoreMarksByRecord::Find(const RecordIgnorePlace& place) const
{
    RecordIgnoreLines lines;
    lines.mPlace = place;
    const auto found = mLines.find(place);
    if (found != mLines.end()) {
        lines.mIgnore = found->second.mIgnore;
        lines.mIgnorePaste = found->second.mIgnorePaste;
    }
    return lines;
}

std::size_t IgnoreMarksByRecord::CountRecordsRead()
{
    return gRecordsRead;
}

std::size_t IgnoreMarksByRecord::CountRecordsRanked()
{
    return gRecordsRanked;
}

std::string IgnoreMarksByRecord::GetText() const
{
    std::string text;
    text.append(TF::kIgnoreHeader).append("\n");
    // Both passes follow the map's place order, so all ignore lines come under the ignore header,
    // then all paste lines under the paste header.
    for (const auto& [place, lines] : mLines) {
        text.append(lines.mIgnore);
    }
    text.append(TF::kIgnorePasteHeader).append("\n");
    for (const auto& [place, lines] : mLines) {
        text.append(lines.mIgnorePaste);
    }
    return text;
}
