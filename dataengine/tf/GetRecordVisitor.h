#pragma once

#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/KeyIndex.h"
#include "dataengine/tf/RecordFilter.h"
#include "dataengine/tf/Visitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TF {

// Collects the records of one record set (and of its managed counterpart, "_!_MANAGED_!_" +
// name) that pass a record filter, in record-number order, each item id once. Run on a data
// manager: its visitDataManager fetches the records and visits them itself, then ends the walk.
// A record passes when its difference category is in the filter's state mask, its ignore marks
// pass the two ignore-mark flags, its field conditions pass and the document side does not
// exclude it. Nothing is collected for an empty record set name. The document side supplies the
// four hooks.
class GetRecordVisitor : public Visitor {
public:
    GetRecordVisitor(const std::string& recordSetName, const RecordFilter& filter);
    ~GetRecordVisitor() override;

    VisitResult visitDataManager(DataManager* manager) override;
    VisitResult visitRecordSet(RecordSet* recordSet) override;
    // Records are never entered.
    VisitResult visitRecord(Record* record) override;
    VisitResult visitFieldSet(FieldSet* fieldSet) override;
    VisitResult visitField(Field* field) override;
    VisitResult visitFormatDef(FormatDef* formatDef) override;
    VisitResult visitFormatInfo(FormatInfo* formatInfo) override;
    VisitResult visitFormatSet(FormatSet* formatSet) override;
    VisitResult visitFormat(Format* format) override;
    VisitResult visitSaleHeader(SaleHeader* saleHeader) override;

    // The record's difference flag word (1 equal, 2 data only, 4 document only, 8 different, or
    // kNoDifferenceFlags when nothing is known).
    virtual std::uint32_t getRecordFlags(const Record* record) = 0;
    // The text compared with a condition's value.
    virtual std::string convertValue(const std::string& text) = 0;
    // Whether isExcludedByDifference applies.
    virtual bool isDifferenceFilterOn() = 0;
    virtual bool isExcludedByDifference(const Record* record) = 0;

    // The records collected, in the order accepted.
    std::vector<Record*> getRecords() const { return mRecords; }

    // The difference category (0 equal, 1 data only, 2 document only, 3 different) of a flag
    // word: 8, or 1 with 4, is different; 1 alone equal; 4 document only; 2 data only; else equal.
    static std::uint32_t getCategory(std::uint32_t flags);

private:
    bool passesConditions(const Record& record);
    bool matchesCondition(const Record& record, const RecordFilterCondition& condition);

    std::string mRecordSetName;
    RecordFilter mFilter;
    std::vector<Record*> mRecords;
    // The item ids of the records collected, viewed in the records' own names (the records
    // outlive the collection, as mRecords' pointers do).
    KeyIndex mKeys;
    // Whether the ids are compared (see visitDataManager); until then mKeys stays empty.
    bool mComparingKeys = false;
    DataManager* mDataManager = nullptr;
};

}  // namespace TF
